// Face editor: the both-side button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::LabelledChoice(maker, 510, 344, 110, 24, "Both");
}

}  // namespace

VARARU_PICTURE_RECIPE(2000098, "Face editor: the both-side button, four states, then four chosen.",
                      Make);
