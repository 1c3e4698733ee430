// Rezorav Ezozedu's medieval tile of colour 1: a blue shield.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kMedieval, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005010, "Rezorav Ezozedu medieval tile 1, blue shield", Make);
