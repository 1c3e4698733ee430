// Face editor: the left-side button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 510, 288, 110, 24, "Left");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000096, "Face editor: the left-side button, four states, then four chosen.",
                      Make);
