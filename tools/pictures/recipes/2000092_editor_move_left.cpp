// Face editor: the move left arrow, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedArrow(maker, 318, 397, 26, 180);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000092, "Face editor: the move left arrow, four states.", Make);
