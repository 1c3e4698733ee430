// Face editor: the nose category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 280, 80, 44, "Nose");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000305,
                      "Face editor: the nose category button, four states, then four chosen.",
                      Make);
