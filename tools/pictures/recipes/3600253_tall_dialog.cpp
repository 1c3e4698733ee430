// The tall dialogs with their OK below a column of rows: Raziriz Edodiv's one-player score and
// Word Search's list-deleting dialog, a panel with a title band.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(335, 432, [](cairo_t* cr) { shellparts::Panel(cr, 335, 432, 30); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600253, "tall dialog", Make);
