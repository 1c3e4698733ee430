/*
 * Paints a landscape from back to front and registers it at bridge size. Sky, grass, clouds, rails
 * and pickets follow in that order, each hiding part of what lies behind. Heights are mostly
 * fractions of h, while widths of pickets and clouds are fixed.
 */
#include "games/cards/content/pictures/card_backs.h"

// A white picket fence in front of a blue sky and green grass.
void cardart::PaintFence(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, w, h, {0x7F, 0xC4, 0xEA}, {0xC8, 0xE8, 0xF4});
  cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
  canvas::SetColor(cr, {0x4E, 0x9A, 0x48});
  cairo_fill(cr);
  for (double cloud : {0.2, 0.62}) {
    double cx = w * cloud * 1.3, cy = h * cloud * 0.45 + 8;
    // The three puffs share one fill, so the 0.9 alpha does not build up where they overlap.
    for (double dx : {-5.0, 0.0, 5.0})
      canvas::EllipsePath(cr, cx + dx, cy - (dx == 0 ? 2 : 0), 5, 4);
    canvas::SetColor(cr, kCardWhite, 0.9);
    cairo_fill(cr);
  }
  for (double y : {h * 0.42, h * 0.62}) cairo_rectangle(cr, 0, y, w, 4);
  canvas::FillAndLine(cr, {0xF2, 0xEE, 0xE6}, {0x9A, 0x8E, 0x7E}, 0.8);
  // Pickets 7 wide at a step of 9 leave gaps of 2 where the rails show.
  for (double x = 2; x < w; x += 9) {
    cairo_move_to(cr, x, h * 0.82);
    cairo_line_to(cr, x, h * 0.32);
    cairo_line_to(cr, x + 3.5, h * 0.26);
    cairo_line_to(cr, x + 7, h * 0.32);
    cairo_line_to(cr, x + 7, h * 0.82);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, kCardWhite, {0x9A, 0x8E, 0x7E}, 0.8);
  }
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintFence);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150656, "Card back: Fence", MakeBack);
