// Face editor: the clothes category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 80, 80, 44, "Clothes");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000301,
                      "Face editor: the clothes category button, four states, then four chosen.",
                      Make);
