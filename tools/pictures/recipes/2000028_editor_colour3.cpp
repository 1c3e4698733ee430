// Face editor: colour set 3, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::ColourSetChoice(maker, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000028, "Face editor: colour set 3, four states, then four chosen.", Make);
