// Face editor: the eyes category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 180, 80, 44, "Eyes");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000303,
                      "Face editor: the eyes category button, four states, then four chosen.",
                      Make);
