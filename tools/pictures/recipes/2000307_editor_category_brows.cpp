// Face editor: the brows category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 380, 80, 44, "Brows");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000307,
                      "Face editor: the brows category button, four states, then four chosen.",
                      Make);
