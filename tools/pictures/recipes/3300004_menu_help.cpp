// The menu bar's Help title.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::MenuTitle(maker, "Help");
}

}  // namespace

VARARU_PICTURE_RECIPE(3300004, "menu title Help", Make);
