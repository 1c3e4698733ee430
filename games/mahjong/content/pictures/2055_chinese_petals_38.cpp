// The removal of a pair of Chinese tiles, the fourth flower: petals.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPetals, roomart::kChinesePetals, -9, -52, 2055);
}

}  // namespace

VARARU_PICTURE_RECIPE(2055, "mahjong removal: Chinese the fourth flower: petals", Make);
