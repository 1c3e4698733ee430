// The removal of a pair of Egyptian tiles, the red dragon: a flame.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kFlame, roomart::kEgyptianFlame, -94, -197, 1056);
}

}  // namespace

VARARU_PICTURE_RECIPE(1056, "mahjong removal: Egyptian the red dragon: a flame", Make);
