// Face editor: the take away button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedButton(maker, 680, 296, 108, 28, "Take Away");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000036, "Face editor: the take away button, four states.", Make);
