// Rezorav Ezozedu's southwest special tile of a Royale game, its jewel glowing in turn.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeSpecialTile(maker, gravityart::Set::kSouthwest);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005025, "Rezorav Ezozedu southwest special tile", Make);
