/*
 * Draws half of a design twice, the second time turned by 180 degrees, and registers the back at
 * bridge size. The ovoid helper paints a dark or red shape with a contrasting ellipse inside. A
 * last ovoid in the centre is painted once, after the turned half.
 */
#include "games/cards/content/pictures/card_backs.h"

// Formline shapes of the northwest coast: ovoids and U-forms in black and red on cream,
// mirrored about the card's middle.
void cardart::PaintNorthwestNative(cairo_t* cr, double w, double h) {
  const style::Rgb cream{0xF4, 0xEA, 0xD6}, red{0xB8, 0x2C, 0x22}, black{0x1E, 0x1A, 0x1A};
  Fill(cr, w, h, cream);
  auto ovoid = [&](double x, double y, double rx, double ry, style::Rgb outer, style::Rgb inner) {
    cairo_move_to(cr, x - rx, y + ry * 0.6);
    // The upper curve peaks 0.75 ry above y, and the lower one bows up to 0.3 ry below it, which
    // gives the flat, hollowed base.
    cairo_curve_to(cr, x - rx, y - ry * 1.2, x + rx, y - ry * 1.2, x + rx, y + ry * 0.6);
    cairo_curve_to(cr, x + rx * 0.5, y + ry * 0.2, x - rx * 0.5, y + ry * 0.2, x - rx,
                   y + ry * 0.6);
    cairo_close_path(cr);
    canvas::SetColor(cr, outer);
    cairo_fill(cr);
    canvas::EllipsePath(cr, x, y, rx * 0.45, ry * 0.35);
    canvas::SetColor(cr, inner);
    cairo_fill(cr);
  };
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn) {
      // Moving to the far corner before turning maps (x, y) to (w - x, h - y), so the ovoid at 0.3
      // w, 0.2 h reappears at 0.7 w, 0.8 h.
      cairo_translate(cr, w, h);
      cairo_rotate(cr, M_PI);
    }
    ovoid(w * 0.3, h * 0.2, w * 0.2, h * 0.09, black, red);
    ovoid(w * 0.7, h * 0.2, w * 0.2, h * 0.09, black, red);
    cairo_move_to(cr, w * 0.2, h * 0.36);
    cairo_curve_to(cr, w * 0.2, h * 0.46, w * 0.8, h * 0.46, w * 0.8, h * 0.36);
    cairo_curve_to(cr, w * 0.65, h * 0.42, w * 0.35, h * 0.42, w * 0.2, h * 0.36);
    canvas::SetColor(cr, red);
    cairo_fill(cr);
    for (double x : {0.08, 0.92}) {
      cairo_move_to(cr, w * x, h * 0.05);
      cairo_line_to(cr, w * x, h * 0.42);
    }
    canvas::SetColor(cr, black);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Undoes the turn, so the centre ovoid is drawn upright.
    cairo_restore(cr);
  }
  ovoid(w / 2, h / 2, w * 0.14, h * 0.05, red, black);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintNorthwestNative);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150665, "Card back: Northwest Native", MakeBack);
