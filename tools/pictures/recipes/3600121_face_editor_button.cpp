// The main screen's face-editor button: a friendly face to make your own.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Layers a face from back to front: hair, skin with an outline, two eyes and a smile, all measured
// from the radius r.
void DrawFace(cairo_t* cr, double s) {
  double cx = s / 2, cy = s / 2 + 1, r = s * 0.34;
  // With y pointing down, pi to 2 pi is the upper half; the skin drawn next covers all but a cap
  // around the top.
  cairo_arc(cr, cx, cy - r * 0.35, r * 1.08, M_PI, 2 * M_PI);
  canvas::SetColor(cr, style::kWoodDark);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  canvas::SetColor(cr, style::Rgb{0xF0, 0xC2, 0x9A});
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kWoodDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, cx + side * r * 0.38, cy - r * 0.12, r * 0.11, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kInk);
    cairo_fill(cr);
  }
  // 36 to 144 degrees passes through the bottom, which curves the mouth into a smile.
  cairo_arc(cr, cx, cy + r * 0.12, r * 0.45, 0.2 * M_PI, 0.8 * M_PI);
  canvas::SetColor(cr, style::kCoral);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  MakeWideButton(maker, kFaceEditorCell, "Face Maker", "Make a face of your own", Theme::kWords,
                 DrawFace);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600121, "main screen button: face editor", Make);
