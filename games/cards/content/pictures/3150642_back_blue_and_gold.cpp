/*
 * Paints the blue and gold back in layers, from the ground and lattice through the frames to the
 * medallion, and makes it picture 3150642.
 */
#include "games/cards/content/pictures/card_backs.h"

// Navy with a gold lattice, a double gold frame and a gold medallion.
void cardart::PaintBlueAndGold(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, w, h, {0x22, 0x3C, 0x74}, {0x14, 0x24, 0x4C});
  cairo_set_line_width(cr, 0.7);
  canvas::SetColor(cr, style::kSaffron, 0.55);
  // Both sets of lines run at 45 degrees, moving h sideways over the height h. Starting from -h to
  // w + h therefore brings them into the lower corners as well.
  for (double k = -h; k < w + h; k += 7) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + h, h);
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k - h, h);
  }
  cairo_stroke(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 1.2);
  cairo_rectangle(cr, 3.5, 3.5, w - 7, h - 7);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_rectangle(cr, 5.5, 5.5, w - 11, h - 11);
  cairo_stroke(cr);
  double cx = w / 2, cy = h / 2, r = w * 0.24;
  canvas::EllipsePath(cr, cx, cy, r, r * 1.25);
  canvas::SetColor(cr, {0x14, 0x24, 0x4C});
  // Keeps the ellipse path so that the stroke below can outline it.
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Eight kite-shaped petals, 45 degrees apart, with shoulders 0.18 radians to either side of the
  // tip. The tips reach 0.95 r across and 1.15 r down, which stays inside the medallion's r by
  // 1.25 r.
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.8 * std::cos(a + 0.18), cy + r * 0.95 * std::sin(a + 0.18));
    cairo_line_to(cr, cx + r * 0.95 * std::cos(a), cy + r * 1.15 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.8 * std::cos(a - 0.18), cy + r * 0.95 * std::sin(a - 0.18));
    cairo_close_path(cr);
  }
  canvas::SetColor(cr, style::kSaffron);
  cairo_fill(cr);
  // This dot covers the point where the petals meet.
  canvas::EllipsePath(cr, cx, cy, r * 0.25, r * 0.25);
  canvas::SetColor(cr, {0x22, 0x3C, 0x74});
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintBlueAndGold);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150642, "Card back: Blue and Gold", MakeBack);
