// The main screen's button that starts the sibling product: a small planet in its orbit.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Draws an orbit ring, a planet over its middle and a small moon on the right, all placed in
// proportion to s so that they follow the icon's size.
void DrawOrbit(cairo_t* cr, double s) {
  double cx = s / 2, cy = s / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.42);
  cairo_arc(cr, 0, 0, s * 0.4, 0, 2 * M_PI);
  // The path outlives the restore, so the ellipse stays flat while the stroke keeps an even width.
  cairo_restore(cr);
  canvas::SetColor(cr, style::kSaffron, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, s * 0.2, 0, 2 * M_PI);
  FillVertical(cr, cy - s * 0.2, cy + s * 0.2, style::kTealLight, style::kTeal);
  cairo_arc(cr, cx + s * 0.36, cy - s * 0.08, s * 0.06, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kCoral);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  MakeWideButton(maker, kSiblingCell, "Quorbit", "Our other game", Theme::kArcade, DrawOrbit);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600120, "main screen button: sibling product", Make);
