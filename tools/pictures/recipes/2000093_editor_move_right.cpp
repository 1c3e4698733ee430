// Face editor: the move right arrow, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedArrow(maker, 456, 397, 26, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000093, "Face editor: the move right arrow, four states.", Make);
