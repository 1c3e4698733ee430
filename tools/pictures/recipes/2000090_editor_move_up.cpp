// Face editor: the move up arrow, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedArrow(maker, 387, 338, 26, 270);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000090, "Face editor: the move up arrow, four states.", Make);
