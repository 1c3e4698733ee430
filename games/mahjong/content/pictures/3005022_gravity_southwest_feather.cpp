// Rezorav Ezozedu's southwest tile of colour 3: a ochre feather.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kSouthwest, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005022, "Rezorav Ezozedu southwest tile 3, ochre feather", Make);
