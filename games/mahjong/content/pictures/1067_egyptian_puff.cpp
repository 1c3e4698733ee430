// The removal of a pair of Egyptian tiles, every other tile: a soft puff.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kPuff, roomart::kEgyptianPuff, -94, -162, 1067);
}

}  // namespace

VARARU_PICTURE_RECIPE(1067, "mahjong removal: Egyptian every other tile: a soft puff", Make);
