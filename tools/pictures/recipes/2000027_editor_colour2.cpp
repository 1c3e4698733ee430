// Face editor: colour set 2, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::ColourSetChoice(maker, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000027, "Face editor: colour set 2, four states, then four chosen.", Make);
