// Face editor: the previous page arrow, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedArrow(maker, 700, 214, 24, 180);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000042, "Face editor: the previous page arrow, four states.", Make);
