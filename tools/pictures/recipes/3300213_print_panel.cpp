// Print: the print dialog's panel with its title band.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(360, 240, [](cairo_t* cr) { shellparts::Panel(cr, 360, 240, 32); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300213, "Print: the print dialog's panel with its title band.", Make);
