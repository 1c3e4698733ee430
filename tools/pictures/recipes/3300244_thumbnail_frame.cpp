// The frame of a saved game's picture and of a background's preview: a strip for the name over a
// well for a 213 x 160 picture.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(227, 194, [](cairo_t* cr) {
    dialogart::PaintWell(cr, 0.5, 0.5, 226, 193);
    canvas::SetColor(cr, style::kPaperShade);
    cairo_rectangle(cr, 3, 3, 221, 17);
    cairo_fill(cr);
    canvas::SetColor(cr, style::kEtched);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 6.5, 23.5, 214, 161);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300244, "Saved game: the picture's frame.", Make);
