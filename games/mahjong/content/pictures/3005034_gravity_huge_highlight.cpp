// The flash over each tile of a special group of more than 15 tiles: more points, a golden core.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeLargeHighlight(maker, style::kSaffron, 8);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005034, "Rezorav Ezozedu huge group highlight", Make);
