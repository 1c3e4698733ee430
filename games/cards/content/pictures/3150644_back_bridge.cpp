/*
 * Paints the bridge back from the sky and river forward to the parapet, and makes it picture
 * 3150644.
 */
#include "games/cards/content/pictures/card_backs.h"

// A stone bridge of three arches over a river at dusk.
void cardart::PaintBridge(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, w, h * 0.55, {0xF4, 0xB8, 0x6A}, {0xF6, 0xE0, 0xB8});
  cairo_rectangle(cr, 0, h * 0.55, w, h * 0.45);
  canvas::SetColor(cr, {0x2C, 0x6E, 0x8E});
  cairo_fill(cr);
  canvas::EllipsePath(cr, w * 0.7, h * 0.22, 6, 6);
  canvas::SetColor(cr, {0xFF, 0xF4, 0xD8});
  cairo_fill(cr);
  const style::Rgb stone{0x6B, 0x4E, 0x3A};
  double deck = h * 0.42, water = h * 0.55, span = w / 3;
  cairo_rectangle(cr, 0, deck - 3, w, water - deck + 3);
  for (int i = 0; i < 3; ++i) {
    double cx = span * (i + 0.5);
    // Without a new subpath, cairo would join the arc to the previous point with a line. The
    // negative direction takes the arc over the top, since y grows downwards.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, water, span * 0.38, 0, M_PI);
    cairo_close_path(cr);
  }
  // Points inside both the wall and an arch are enclosed twice, so the even-odd rule leaves the
  // arches open. The rule is cairo state and is set back after the fill.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  canvas::SetColor(cr, stone);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The bridge's reflection and the ripples.
  canvas::SetColor(cr, stone, 0.35);
  cairo_rectangle(cr, 0, water, w, h * 0.12);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    // The positive direction makes these arches hang below the waterline, mirroring the ones
    // above.
    cairo_arc(cr, span * (i + 0.5), water, span * 0.38, 0, M_PI);
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, {0xD8, 0xEC, 0xF2}, 0.8);
  for (int i = 0; i < 7; ++i) {
    // The ripples start below the reflection, which ends 0.12 h under the waterline. The remainder
    // wraps x back into the card: at a width of 60, i = 4 gives 68 % 60 = 8.
    double y = water + h * 0.16 + i * 4.5, x = (i * 17) % int(w);
    cairo_move_to(cr, x - 8, y);
    cairo_line_to(cr, x + 8, y);
  }
  cairo_stroke(cr);
  // A parapet along the top.
  canvas::SetColor(cr, {0x4E, 0x37, 0x28});
  // The blocks end at deck - 3, where the bridge wall begins.
  for (double x = 1; x < w; x += 5) cairo_rectangle(cr, x, deck - 6, 3, 3);
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150644, "Card back: Bridge", MakeBack);
