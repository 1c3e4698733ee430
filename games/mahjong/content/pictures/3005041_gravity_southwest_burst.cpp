// A southwest orb's burst: a turquoise ring with its rays.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeBurst(maker, {0x3C, 0xC8, 0xD0}, 12, 3005041);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005041, "Rezorav Ezozedu southwest burst", Make);
