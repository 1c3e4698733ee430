/*
 * Draws rain first and a grid of umbrellas over it, and registers the back at bridge size.
 */
#include "games/cards/content/pictures/card_backs.h"

// Colourful umbrellas in the rain.
void cardart::PaintUmbrellas(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, w, h, {0xC6, 0xE2, 0xF2}, {0x9E, 0xC8, 0xE4});
  const style::Rgb canopies[] = {style::kCoral, style::kSaffron, style::kTeal, {0x8E, 0x62, 0xB8}};
  cairo_set_line_width(cr, 0.8);
  canvas::SetColor(cr, kCardWhite, 0.8);
  for (double y = 2; y < h; y += 9)
    for (double x = (int(y) % 2) * 4; x < w; x += 8) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - 1.5, y + 3);
    }
  cairo_stroke(cr);
  ForEachCell(w, h, w / 2.5, h / 4, true, [&](double x, double y, int column, int row) {
    double r = 8;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
    // Scallops run right to left because the dome ends at its right corner. Their centres are x +
    // 6, x + 2, x - 2 and x - 6, and each arc starts where the last one ended.
    for (int scallop = 3; scallop >= 0; --scallop) {
      double sx = x - r + r / 4 + scallop * r / 2;
      // The negative direction passes over the top, so the scallops cut up into the canopy.
      cairo_arc_negative(cr, sx, y, r / 4, 0, M_PI);
    }
    cairo_close_path(cr);
    canvas::FillAndLine(cr, canopies[(column + 2 * row) % 4], kCardBlack, 0.7);
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x, y + 7);
    cairo_curve_to(cr, x, y + 9.5, x + 3, y + 9.5, x + 3, y + 7);
    canvas::SetColor(cr, kCardBlack);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  });
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintUmbrellas);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150671, "Card back: Umbrellas", MakeBack);
