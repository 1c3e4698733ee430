// The removal of a pair of Egyptian tiles, the green dragon: a flame.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kFlame, roomart::kEgyptianFlame, -94, -197, 1057);
}

}  // namespace

VARARU_PICTURE_RECIPE(1057, "mahjong removal: Egyptian the green dragon: a flame", Make);
