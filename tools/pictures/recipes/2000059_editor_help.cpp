// Face editor: the help button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 680, 364, 108, 28, "Help");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000059, "Face editor: the help button, four states.", Make);
