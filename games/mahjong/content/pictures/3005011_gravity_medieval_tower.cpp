// Rezorav Ezozedu's medieval tile of colour 2: a green tower.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kMedieval, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005011, "Rezorav Ezozedu medieval tile 2, green tower", Make);
