/*
 * Repeats one gold ornament over a shaded ground and registers the back at bridge size.
 */
#include "games/cards/content/pictures/card_backs.h"

// A damask of symmetric fleurons in burgundy and gold.
void cardart::PaintOrmelais(cairo_t* cr, double w, double h) {
  const style::Rgb ground{0x6E, 0x1E, 0x36}, darker{0x52, 0x14, 0x28}, gold{0xD9, 0xAE, 0x5E};
  VerticalGradient(cr, w, h, ground, darker);
  ForEachCell(w, h, w / 2, h / 3.5, true, [&](double x, double y, int, int) {
    // The sign mirrors the leaf about x. Neither half crosses that axis, so both can share one
    // fill without overlapping.
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, x, y + 9);
      cairo_curve_to(cr, x + side * 9, y + 4, x + side * 9, y - 6, x + side * 3, y - 6);
      cairo_curve_to(cr, x + side * 6, y - 2, x + side * 4, y + 3, x, y + 4);
      cairo_close_path(cr);
    }
    canvas::SetColor(cr, gold, 0.9);
    cairo_fill(cr);
    cairo_move_to(cr, x, y - 12);
    cairo_curve_to(cr, x + 3, y - 8, x + 3, y - 3, x, y + 1);
    cairo_curve_to(cr, x - 3, y - 3, x - 3, y - 8, x, y - 12);
    // Full gold replaces the 0.9 alpha used for the leaves, and the diamond below is filled with
    // it too, as no other colour is set there.
    canvas::SetColor(cr, gold);
    cairo_fill(cr);
    DiamondAt(cr, x, y + 11, 2, 2.5);
    cairo_fill(cr);
  });
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintOrmelais);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150662, "Card back: Ormelais", MakeBack);
