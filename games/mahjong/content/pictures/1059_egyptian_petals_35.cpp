// The removal of a pair of Egyptian tiles, the first flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kEgyptianPetals, -158, -210, 1059);
}

}  // namespace

VARARU_PICTURE_RECIPE(1059, "mahjong removal: Egyptian the first flower: petals", Make);
