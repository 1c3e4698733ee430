// A medieval orb's other burst: a golden ring with more rays.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeBurst(maker, style::kSaffron, 14, 3005036);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005036, "Rezorav Ezozedu medieval golden burst", Make);
