// Face editor: the save button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 680, 432, 108, 28, "Save");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000013, "Face editor: the save button, four states.", Make);
