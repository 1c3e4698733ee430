// Face editor: the facial hair category button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 6, 430, 80, 44, "Facial Hair");
}

}  // namespace

VARARU_PICTURE_RECIPE(
    2000308, "Face editor: the facial hair category button, four states, then four chosen.", Make);
