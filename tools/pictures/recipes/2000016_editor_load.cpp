// Face editor: the load button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 680, 398, 108, 28, "Load...");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000016, "Face editor: the load button, four states.", Make);
