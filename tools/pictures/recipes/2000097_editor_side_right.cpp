// Face editor: the right-side button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 510, 316, 110, 24, "Right");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000097, "Face editor: the right-side button, four states, then four chosen.",
                      Make);
