// Face editor: the head category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 130, 80, 44, "Head");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000302,
                      "Face editor: the head category button, four states, then four chosen.",
                      Make);
