// The removal of a pair of Chinese tiles, the first flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kChinesePetals, -64, -63, 2052);
}

}  // namespace

VARARU_PICTURE_RECIPE(2052, "mahjong removal: Chinese the first flower: petals", Make);
