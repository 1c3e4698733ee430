// Rezorav Ezozedu's southwest tile of colour 2: a green cactus.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeTile(maker, gravityart::Set::kSouthwest, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005021, "Rezorav Ezozedu southwest tile 2, green cactus", Make);
