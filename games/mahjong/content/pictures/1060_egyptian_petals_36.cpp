// The removal of a pair of Egyptian tiles, the second flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kEgyptianPetals, -158, -210, 1060);
}

}  // namespace

VARARU_PICTURE_RECIPE(1060, "mahjong removal: Egyptian the second flower: petals", Make);
