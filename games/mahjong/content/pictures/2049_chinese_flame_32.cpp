// The removal of a pair of Chinese tiles, the red dragon: a flame.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kFlame, roomart::kChineseFlame, 0, -50, 2049);
}

}  // namespace

VARARU_PICTURE_RECIPE(2049, "mahjong removal: Chinese the red dragon: a flame", Make);
