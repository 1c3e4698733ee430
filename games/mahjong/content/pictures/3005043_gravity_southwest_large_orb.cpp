// The orb that rises from each tile of a large southwest special group.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeLargeOrb(maker, style::kSaffron);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005043, "Rezorav Ezozedu southwest large orb", Make);
