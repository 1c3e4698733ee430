// The about box and the game-select dialog: a small panel with a title band.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(258, 165, [](cairo_t* cr) { shellparts::Panel(cr, 258, 165, 30); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600243, "small dialog", Make);
