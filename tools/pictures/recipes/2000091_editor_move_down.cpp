// Face editor: the move down arrow, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedArrow(maker, 387, 456, 26, 90);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000091, "Face editor: the move down arrow, four states.", Make);
