// The removal of a pair of Chinese tiles, the second flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kChinesePetals, -64, -63, 2053);
}

}  // namespace

VARARU_PICTURE_RECIPE(2053, "mahjong removal: Chinese the second flower: petals", Make);
