// Rezorav Ezozedu's medieval tile of colour 5: a red sword.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kMedieval, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005014, "Rezorav Ezozedu medieval tile 5, red sword", Make);
