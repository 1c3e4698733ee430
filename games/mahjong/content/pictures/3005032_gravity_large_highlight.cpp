// The flash over each tile of a large special group.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeLargeHighlight(maker, {0xC8, 0x9C, 0xFF}, 6);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005032, "Rezorav Ezozedu large group highlight", Make);
