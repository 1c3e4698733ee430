// Face editor: colour set 0, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::ColourSetChoice(maker, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000025, "Face editor: colour set 0, four states, then four chosen.", Make);
