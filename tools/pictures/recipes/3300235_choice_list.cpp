// Cards and backgrounds: the choice list's well, twelve rows of 200 pixels under the label, the
// scroll arrows and thumb in a track at its right.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(234, 234, [](cairo_t* cr) {
    dialogart::PaintWell(cr, 2.5, 20.5, 228, 210);
    canvas::SetColor(cr, style::kPaperShade);
    cairo_rectangle(cr, 209, 22, 20, 207);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300235, "Cards and backgrounds: the choice list's well.", Make);
