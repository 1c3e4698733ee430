// Face editor: the random button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 680, 262, 108, 28, "Random");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000035, "Face editor: the random button, four states.", Make);
