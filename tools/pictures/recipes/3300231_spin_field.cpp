// The field of a spin box on the settings pages: a white well for the number, its arrows beside it.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  maker.AddCel(40, 36, [](cairo_t* cr) { dialogart::PaintWell(cr, 0.5, 0.5, 39, 35); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3300231, "spin box field", Make);
