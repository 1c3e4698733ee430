/*
 * Repeats one potted plant over a grid and registers the back at bridge size. The callback draws
 * each plant from the pot upwards, around the point that ForEachCell passes in. Column and row
 * choose between an open flower and a closed bud.
 */
#include "games/cards/content/pictures/card_backs.h"

// Rows of terracotta pots with seedlings and flowers on a soft green.
void cardart::PaintGardening(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, w, h, {0xD8, 0xEC, 0xC6}, {0xB6, 0xD8, 0x9C});
  const style::Rgb pot{0xC2, 0x62, 0x3A}, potDark{0x8E, 0x42, 0x24}, leaf{0x3E, 0x8E, 0x3A};
  const style::Rgb blooms[] = {{0xE4, 0x57, 0x2E}, {0xF2, 0xA5, 0x41}, {0x9A, 0x5E, 0xC8}};
  ForEachCell(w, h, w / 3, h / 4, true, [&](double x, double y, int column, int row) {
    cairo_move_to(cr, x - 6, y + 2);
    cairo_line_to(cr, x + 6, y + 2);
    cairo_line_to(cr, x + 4.5, y + 11);
    cairo_line_to(cr, x - 4.5, y + 11);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, pot, potDark, 0.8);
    // The rim comes after the pot's body so that it covers the body's top edge.
    cairo_rectangle(cr, x - 7, y, 14, 3);
    canvas::FillAndLine(cr, pot, potDark, 0.8);
    cairo_set_line_width(cr, 1.2);
    canvas::SetColor(cr, leaf);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 8);
    cairo_stroke(cr);
    // The leaves set no colour of their own and rely on the one set for the stem.
    for (double side : {-1.0, 1.0}) {
      canvas::EllipsePath(cr, x + side * 3, y - 4, 2.8, 1.4);
      cairo_fill(cr);
    }
    // Odd sums get a flower, and sums 1, 3 and 5 give blooms 1, 0 and 2, so all three colours
    // still turn up.
    if ((column + row) % 2) {
      Daisy(cr, x, y - 10, 4.5, blooms[(column + row) % 3], style::kSaffron);
    } else {
      canvas::EllipsePath(cr, x, y - 9.5, 2, 2.5);
      canvas::SetColor(cr, leaf);
      cairo_fill(cr);
    }
  });
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintGardening);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150658, "Card back: Gardening", MakeBack);
