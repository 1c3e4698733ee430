/*
 * Paints a design whose colours come from the caller, and registers its blue version at bridge
 * size. PaintHouseDesign does the drawing, and PaintTavrinBlue only supplies a HouseColors. The
 * lattice goes down first, then frame and medallion cover parts of it.
 */
#include "games/cards/content/pictures/card_backs.h"

// The house design: a fine interlaced lattice round a medallion with the house's star.
void cardart::PaintHouseDesign(cairo_t* cr, double w, double h, const HouseColors& colors) {
  VerticalGradient(cr, w, h, colors.ground, colors.groundDark);
  cairo_set_line_width(cr, 0.9);
  canvas::SetColor(cr, colors.line, 0.7);
  // Lines lean 0.6 h to either side, so k must start left of the card and end right of it to fill
  // the lower corners: with h = 100, the line from k = -60 reaches the bottom at x = 0.
  for (double k = -h; k < w + h; k += 5) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + h * 0.6, h);
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k - h * 0.6, h);
  }
  // One stroke for the whole lattice keeps the 0.7 alpha even where lines cross.
  cairo_stroke(cr);
  // An inner frame with corner rosettes.
  canvas::RoundedRect(cr, 3.5, 3.5, w - 7, h - 7, 2);
  canvas::SetColor(cr, colors.line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {3.5, w - 3.5})
    for (double y : {3.5, h - 3.5}) {
      DiamondAt(cr, x, y, 3, 3);
      canvas::SetColor(cr, colors.emblem);
      cairo_fill(cr);
    }
  double cx = w / 2, cy = h / 2, rx = w * 0.28, ry = h * 0.2;
  canvas::EllipsePath(cr, cx, cy, rx, ry);
  canvas::SetColor(cr, colors.groundDark);
  // The path is kept so that the stroke below can outline the same ellipse.
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, colors.line);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  canvas::EllipsePath(cr, cx, cy, rx - 2.5, ry - 2.5);
  canvas::SetColor(cr, colors.emblem, 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  StarPath(cr, cx, cy + 1, rx * 0.62);
  canvas::SetColor(cr, colors.emblem);
  cairo_fill(cr);
  // A smaller star in the medallion's own colour makes the large one look hollow.
  StarPath(cr, cx, cy + 1, rx * 0.3);
  canvas::SetColor(cr, colors.groundDark);
  cairo_fill(cr);
}

void cardart::PaintTavrinBlue(cairo_t* cr, double w, double h) {
  PaintHouseDesign(cr, w, h,
                   {{0x2A, 0x5A, 0xA8}, {0x1A, 0x36, 0x74}, {0xC8, 0xDA, 0xF2}, style::kSaffron});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintTavrinBlue);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150659, "Card back: Tavrin (Blue)", MakeBack);
