// The games' score dialog: a panel with a title band, the result in its middle and OK below.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(359, 216, [](cairo_t* cr) { shellparts::Panel(cr, 359, 216, 30); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600268, "score dialog", Make);
