/*
 * Paints an argyle of diamonds crossed by dashed lines and makes its blue version picture 3150640.
 * PaintArgyle takes its colours as a parameter, and the red back calls it too, so a change to the
 * pattern shows in both.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintArgyle(cairo_t* cr, double w, double h, const Argyle& colors) {
  Fill(cr, w, h, colors.ground);
  const double stepX = w / 4, stepY = h / 5;
  ForEachCell(w, h, stepX, stepY, true, [&](double x, double y, int column, int row) {
    DiamondAt(cr, x, y, stepX / 2, stepY / 2);
    // The integer division shifts the colours by one column after two rows: column 1 gets diamondA
    // in row 1 (1 + 0) and diamondB in row 2 (1 + 1).
    canvas::SetColor(cr, (column + row / 2) % 2 ? colors.diamondA : colors.diamondB);
    cairo_fill(cr);
  });
  // The fine dashed lines that cross every diamond.
  cairo_set_line_width(cr, 0.8);
  const double dashes[] = {2.0, 2.0};
  cairo_set_dash(cr, dashes, 2, 0);
  canvas::SetColor(cr, colors.line, 0.85);
  for (double k = -h; k < w + h; k += stepX) {
    cairo_move_to(cr, k, 0);
    // The lines move half a column sideways per row of height.
    cairo_line_to(cr, k + h * stepX / stepY / 2, h);
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k - h * stepX / stepY / 2, h);
  }
  cairo_stroke(cr);
  // The dash pattern is cairo state and would carry over to later strokes.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void cardart::PaintArgyleBlue(cairo_t* cr, double w, double h) {
  PaintArgyle(cr, w, h,
              {{0x1F, 0x3A, 0x6B}, {0x2F, 0x5E, 0xA6}, {0x4A, 0x80, 0xC8}, {0xE6, 0xEE, 0xF8}});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintArgyleBlue);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150640, "Card back: Argyle (Blue)", MakeBack);
