// Face editor: colour set 1, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::ColourSetChoice(maker, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000026, "Face editor: colour set 1, four states, then four chosen.", Make);
