// The getting-started dialog: a wide panel with a title band.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(440, 380, [](cairo_t* cr) { shellparts::Panel(cr, 440, 380, 32); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600246, "getting started", Make);
