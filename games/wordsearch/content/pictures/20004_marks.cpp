// Word Search: the first-letter mark and the start mark.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  // Cel 0 is the rounded square, cel 1 the ringed disc; the order of the two calls sets these
  // indices.
  maker.AddCel(wsart::kCell, wsart::kCell, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, 14, 14, 4);
    canvas::SetColor(cr, style::kSaffron, 0.55);
    cairo_fill(cr);
  });
  maker.AddCel(wsart::kCell, wsart::kCell, [](cairo_t* cr) {
    cairo_arc(cr, 8, 8, 6.8, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kTealLight, 0.35);
    // The path must survive the fill, because the stroke below outlines the same circle; its outer
    // edge is 6.8 + 0.8 = 7.6 from the centre.
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kTeal);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(20004, "Word Search: the first-letter mark and the start mark.", Make);
