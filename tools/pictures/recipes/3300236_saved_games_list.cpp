// Save and restore: the saved games' well, six rows of 275 pixels under the label, the scroll
// arrows and thumb in a track at its right.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(309, 142, [](cairo_t* cr) {
    dialogart::PaintWell(cr, 2.5, 20.5, 303, 118);
    canvas::SetColor(cr, style::kPaperShade);
    cairo_rectangle(cr, 284, 22, 20, 115);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300236, "Save and restore: the saved games' well.", Make);
