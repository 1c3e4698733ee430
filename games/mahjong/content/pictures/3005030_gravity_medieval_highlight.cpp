// The sparkles that close round a medieval special tile as its group goes.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeHighlight(maker, {0xC8, 0x9C, 0xFF}, 3005030);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005030, "Rezorav Ezozedu medieval special highlight", Make);
