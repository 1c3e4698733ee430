// Face editor: the done button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 680, 548, 108, 28, "Done", true);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000005, "Face editor: the done button, four states.", Make);
