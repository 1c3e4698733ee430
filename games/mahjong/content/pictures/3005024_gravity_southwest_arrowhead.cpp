// Rezorav Ezozedu's southwest tile of colour 5: a terracotta arrowhead.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kSouthwest, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005024, "Rezorav Ezozedu southwest tile 5, terracotta arrowhead", Make);
