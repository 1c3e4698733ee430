// Face editor: the new button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 680, 330, 108, 28, "New");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000010, "Face editor: the new button, four states.", Make);
