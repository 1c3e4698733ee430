// The menu bar's Options title.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::MenuTitle(maker, "Options");
}

}  // namespace

VARARU_PICTURE_RECIPE(3300002, "menu title Options", Make);
