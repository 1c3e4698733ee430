/*
 * Paints stripes, a starred field over their top 36 percent and a scalloped hem, then registers
 * the back at bridge size.
 */
#include "games/cards/content/pictures/card_backs.h"

// Bunting: a blue field of stars over red and white stripes.
void cardart::PaintLaborDay(cairo_t* cr, double w, double h) {
  const style::Rgb red{0xC8, 0x32, 0x2C}, blue{0x1F, 0x3A, 0x7A};
  Fill(cr, w, h, kCardWhite);
  for (double y = 0; y < h; y += 10) cairo_rectangle(cr, 0, y, w, 5);
  canvas::SetColor(cr, red);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, w, h * 0.36);
  canvas::SetColor(cr, blue);
  cairo_fill(cr);
  ForEachCell(w, h * 0.36, w / 4, h * 0.36 / 3, true, [&](double x, double y, int, int) {
    // Stars centred on or beyond the field's top or bottom edge are dropped, as they would spill
    // out of it.
    if (y < 1 || y > h * 0.36 - 1) return;
    StarPath(cr, x, y, 3.6);
    canvas::SetColor(cr, kCardWhite);
    cairo_fill(cr);
  });
  // A scalloped edge of bunting below the field.
  for (double x = 0; x < w; x += 9.5) {
    cairo_new_sub_path(cr);
    // With y pointing down, 0 to pi is the lower half circle; radius 4.75 at a step of 9.5 makes
    // neighbours just touch.
    cairo_arc(cr, x + 4.75, h * 0.36, 4.75, 0, M_PI);
    cairo_close_path(cr);
  }
  canvas::SetColor(cr, blue);
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintLaborDay);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150661, "Card back: Labor Day", MakeBack);
