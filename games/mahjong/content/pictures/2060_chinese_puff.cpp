// The removal of a pair of Chinese tiles, every other tile: a soft puff.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPuff, roomart::kChinesePuff, 0, -15, 2060);
}

}  // namespace

VARARU_PICTURE_RECIPE(2060, "mahjong removal: Chinese every other tile: a soft puff", Make);
