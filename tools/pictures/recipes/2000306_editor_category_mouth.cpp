// Face editor: the mouth category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 330, 80, 44, "Mouth");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000306,
                      "Face editor: the mouth category button, four states, then four chosen.",
                      Make);
