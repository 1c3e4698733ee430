// Rezorav Ezozedu's medieval tile of colour 4: a violet lily.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kMedieval, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005013, "Rezorav Ezozedu medieval tile 4, violet lily", Make);
