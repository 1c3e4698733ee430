/*
 * Fills the card with slanted bands in six repeating colours and registers it at bridge size.
 */
#include "games/cards/content/pictures/card_backs.h"

// Diagonal candy stripes.
void cardart::PaintStripes(cairo_t* cr, double w, double h) {
  const style::Rgb colors[] = {style::kTeal, kCardWhite,      style::kCoral,
                               kCardWhite,   style::kSaffron, kCardWhite};
  int stripe = 0;
  // Each band moves left by h on its way down, so k has to run up to w + h to fill the bottom
  // right corner.
  for (double k = -h; k < w + h; k += 5, ++stripe) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + 5, 0);
    cairo_line_to(cr, k + 5 - h, h);
    cairo_line_to(cr, k - h, h);
    cairo_close_path(cr);
    canvas::SetColor(cr, colors[stripe % 6]);
    cairo_fill(cr);
  }
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintStripes);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150669, "Card back: Stripes", MakeBack);
