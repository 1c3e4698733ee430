// The removal of a pair of Egyptian tiles, the third flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kEgyptianPetals, -108, -197, 1061);
}

}  // namespace

VARARU_PICTURE_RECIPE(1061, "mahjong removal: Egyptian the third flower: petals", Make);
