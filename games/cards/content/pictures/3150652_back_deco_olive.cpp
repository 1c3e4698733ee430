/*
 * Paints rows of half-circle fans with gold rays and makes the result picture 3150652.
 */
#include "games/cards/content/pictures/card_backs.h"

// Art-deco fans in rows, olive and gold.
void cardart::PaintDecoOlive(cairo_t* cr, double w, double h) {
  const style::Rgb olive{0x5C, 0x66, 0x2E}, dark{0x3C, 0x44, 0x1C}, gold{0xE0, 0xB8, 0x5A};
  Fill(cr, w, h, dark);
  const double step = w / 3.5;
  // Fans rise from their base line, so the area is extended by one step to let fans based below
  // the card fill its bottom edge. Rows are 0.55 steps apart, slightly more than the fan's radius
  // of 0.5.
  ForEachCell(w, h + step, step, step * 0.55, true, [&](double x, double y, int, int) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, step / 2, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    canvas::SetColor(cr, olive);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, gold);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // Five rays, 30 degrees apart; numbers 0 and 6 would lie on the base line.
    for (int ray = 1; ray < 6; ++ray) {
      double a = M_PI + ray * M_PI / 6;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + step / 2 * std::cos(a), y + step / 2 * std::sin(a));
    }
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    // The small half circle covers the point where the rays meet.
    cairo_arc(cr, x, y, step / 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    canvas::SetColor(cr, gold);
    cairo_fill(cr);
  });
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintDecoOlive);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150652, "Card back: Deco (Olive)", MakeBack);
