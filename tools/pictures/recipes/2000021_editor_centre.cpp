// Face editor: the centre button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 478, 466, 80, 26, "Centre");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000021, "Face editor: the centre button, four states.", Make);
