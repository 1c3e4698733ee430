// Rezorav Ezozedu's southwest tile of colour 1: a turquoise sun.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kSouthwest, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005020, "Rezorav Ezozedu southwest tile 1, turquoise sun", Make);
