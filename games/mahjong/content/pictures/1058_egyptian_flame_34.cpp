// The removal of a pair of Egyptian tiles, the white dragon: a flame.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kFlame, roomart::kEgyptianFlame, -94, -197, 1058);
}

}  // namespace

VARARU_PICTURE_RECIPE(1058, "mahjong removal: Egyptian the white dragon: a flame", Make);
