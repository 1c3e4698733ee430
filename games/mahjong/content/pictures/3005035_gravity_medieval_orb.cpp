// The orb a medieval special tile turns into before it bursts.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeOrb(maker, {0xB0, 0x7C, 0xF0});
}

}  // namespace

VARARU_PICTURE_RECIPE(3005035, "Rezorav Ezozedu medieval orb", Make);
