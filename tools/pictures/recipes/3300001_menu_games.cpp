// The menu bar's Games title.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::MenuTitle(maker, "Games");
}

}  // namespace

VARARU_PICTURE_RECIPE(3300001, "menu title Games", Make);
