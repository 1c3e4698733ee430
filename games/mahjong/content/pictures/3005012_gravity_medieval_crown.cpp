// Rezorav Ezozedu's medieval tile of colour 3: a gold crown.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kMedieval, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005012, "Rezorav Ezozedu medieval tile 3, gold crown", Make);
