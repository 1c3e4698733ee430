// The removal of a pair of Egyptian tiles, the fourth flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kEgyptianPetals, -103, -199, 1062);
}

}  // namespace

VARARU_PICTURE_RECIPE(1062, "mahjong removal: Egyptian the fourth flower: petals", Make);
