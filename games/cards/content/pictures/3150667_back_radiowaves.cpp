/*
 * Draws fading arcs above a mast and registers the back at bridge size.
 */
#include "games/cards/content/pictures/card_backs.h"

// Rings of waves spreading from a mast, light teal on deep teal.
void cardart::PaintRadioWaves(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, w, h, {0x14, 0x4A, 0x52}, {0x0C, 0x2C, 0x32});
  double cx = w / 2, cy = h * 0.78;
  for (int ring = 1; ring < 14; ++ring) {
    cairo_new_sub_path(cr);
    // With y pointing down, angles from pi to 2 pi lie above the centre; the arcs stop 9 degrees
    // short of level on both sides.
    cairo_arc(cr, cx, cy, ring * 6.5, M_PI * 1.05, M_PI * 1.95);
    // Alpha falls from 0.945 at ring 1 to 0.285 at ring 13, and would drop below zero from ring
    // 19.
    canvas::SetColor(cr, style::kTealLight, 1.0 - ring * 0.055);
    cairo_set_line_width(cr, ring % 3 == 0 ? 2.2 : 1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - 7, h);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + 7, h);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  canvas::EllipsePath(cr, cx, cy, 2.5, 2.5);
  canvas::SetColor(cr, style::kCoral);
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintRadioWaves);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150667, "Card back: Radio Waves", MakeBack);
