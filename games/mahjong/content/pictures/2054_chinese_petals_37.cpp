// The removal of a pair of Chinese tiles, the third flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kChinesePetals, -14, -50, 2054);
}

}  // namespace

VARARU_PICTURE_RECIPE(2054, "mahjong removal: Chinese the third flower: petals", Make);
