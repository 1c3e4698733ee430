// The orb that rises from each tile of a large medieval special group.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeLargeOrb(maker, {0xB0, 0x7C, 0xF0});
}

}  // namespace

VARARU_PICTURE_RECIPE(3005033, "Rezorav Ezozedu medieval large orb", Make);
