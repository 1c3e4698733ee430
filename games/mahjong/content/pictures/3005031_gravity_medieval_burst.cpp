// A medieval orb's burst: a violet ring with its rays.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeBurst(maker, {0xA8, 0x6C, 0xF0}, 10, 3005031);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005031, "Rezorav Ezozedu medieval burst", Make);
