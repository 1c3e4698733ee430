// The main screen's Rays button: rays shot from the edge, one bent by a hidden node.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Sets a 4 x 4 field of faint dots with one coral node, then draws a ray that turns away before
// the node and one that passes straight below it.
void Make(PictureMaker& maker) {
  MakeGameButton(maker, 2, 4, "Rays", Theme::kArcade, [](cairo_t* cr, double s) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        cairo_arc(cr, 16 + x * 14.5, 16 + y * 14.5, 1.6, 0, 2 * M_PI);
        canvas::SetColor(cr, style::kPaper, 0.45);
        cairo_fill(cr);
      }
    // 45 is 16 + 2 * 14.5, so the node covers the dot in the third row and column.
    cairo_arc(cr, 45, 45, 5, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kCoral);
    cairo_fill(cr);
    // Width and round caps hold for both rays.
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    canvas::SetColor(cr, style::kSaffron);
    cairo_move_to(cr, 2, 30.5);
    cairo_line_to(cr, 30.5, 30.5);
    cairo_line_to(cr, 30.5, 2);
    cairo_stroke(cr);
    canvas::SetColor(cr, style::kTealLight);
    cairo_move_to(cr, 2, 59.5);
    cairo_line_to(cr, 74, 59.5);
    cairo_stroke(cr);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600119, "main screen button: Rays", Make);
