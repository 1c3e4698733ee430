// The line viewer's lists: a well for thirteen rows of 16 pixels, the scroll arrows and thumb
// standing in a track at its right.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(300, 232, [](cairo_t* cr) {
    dialogart::PaintWell(cr, 1.5, 1.5, 297, 229);
    canvas::SetColor(cr, style::kPaperShade);
    cairo_rectangle(cr, 277, 3, 20, 226);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300237, "Line viewer: a list well of thirteen rows.", Make);
