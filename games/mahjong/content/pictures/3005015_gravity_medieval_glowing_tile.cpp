// Rezorav Ezozedu's medieval special tile of a Royale game, its jewel glowing in turn.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeSpecialTile(maker, gravityart::Set::kMedieval);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005015, "Rezorav Ezozedu medieval special tile", Make);
