// Rezorav Ezozedu's southwest tile of colour 4: a plum pot.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kSouthwest, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005023, "Rezorav Ezozedu southwest tile 4, plum pot", Make);
