// The removal of a pair of Chinese tiles, the white dragon: a flame.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kFlame, roomart::kChineseFlame, 0, -50, 2051);
}

}  // namespace

VARARU_PICTURE_RECIPE(2051, "mahjong removal: Chinese the white dragon: a flame", Make);
