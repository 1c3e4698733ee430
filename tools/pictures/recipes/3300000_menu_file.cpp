// The menu bar's File title.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::MenuTitle(maker, "File");
}

}  // namespace

VARARU_PICTURE_RECIPE(3300000, "menu title File", Make);
