// Face editor: the hair category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 230, 80, 44, "Hair");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000304,
                      "Face editor: the hair category button, four states, then four chosen.",
                      Make);
