// Face editor: the next page arrow, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedArrow(maker, 728, 214, 24, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000043, "Face editor: the next page arrow, four states.", Make);
