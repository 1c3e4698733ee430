// Face editor: the glasses category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 480, 80, 44, "Glasses");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000309,
                      "Face editor: the glasses category button, four states, then four chosen.",
                      Make);
