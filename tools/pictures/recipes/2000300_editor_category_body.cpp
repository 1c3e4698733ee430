// Face editor: the body category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 30, 80, 44, "Body");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000300,
                      "Face editor: the body category button, four states, then four chosen.",
                      Make);
