// The removal of a pair of Chinese tiles, the green dragon: a flame.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kFlame, roomart::kChineseFlame, 0, -50, 2050);
}

}  // namespace

VARARU_PICTURE_RECIPE(2050, "mahjong removal: Chinese the green dragon: a flame", Make);
