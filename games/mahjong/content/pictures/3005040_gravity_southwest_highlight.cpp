// The sparkles that close round a southwest special tile as its group goes.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeHighlight(maker, style::kSaffron, 3005040);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005040, "Rezorav Ezozedu southwest special highlight", Make);
