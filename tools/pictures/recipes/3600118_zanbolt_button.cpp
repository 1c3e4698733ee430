// The main screen's Zanbolt button: a ball bouncing off the paddle into the blocks.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Draws three coloured rows of blocks with one missing, a dashed track up towards that gap, and
// the ball and paddle over the track.
void Make(PictureMaker& maker) {
  MakeGameButton(maker, 2, 0, "Zanbolt", Theme::kArcade, [](cairo_t* cr, double s) {
    const style::Rgb colours[3] = {style::kCoral, style::kSaffron, style::kTealLight};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        // Leaves open 39 to 52.5 across and 25 to 31 down, just above the track's end at (50, 34).
        if (r == 2 && c == 2) continue;
        canvas::RoundedRect(cr, 8 + c * 15.5, 9 + r * 8, 13.5, 6, 1.5);
        canvas::SetColor(cr, colours[r]);
        cairo_fill(cr);
      }
    canvas::SetColor(cr, style::kPaper, 0.5);
    cairo_set_line_width(cr, 1);
    const double dash[] = {2, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 30, 63);
    cairo_line_to(cr, 44, 46);
    cairo_line_to(cr, 50, 34);
    cairo_stroke(cr);
    // Dashes stay set on the context until changed, so they are ended with the track.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, 44, 46, 4, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kWhite);
    cairo_fill(cr);
    canvas::RoundedRect(cr, 18, 63, 28, 5, 2.5);
    FillVertical(cr, 63, 68, style::kTealLight, style::kTeal);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600118, "main screen button: Zanbolt", Make);
