// Face editor: a page button, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  for (int checked = 0; checked < 2; ++checked)
    for (int state = 0; state < 4; ++state)
      maker.AddCel(26, 20,
                   [=](cairo_t* cr) { editorart::ChoiceFace(cr, 26, 20, checked != 0, state); });
}

}  // namespace

VARARU_PICTURE_RECIPE(2000077, "Face editor: a page button, four states, then four chosen.", Make);
