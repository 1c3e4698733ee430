// The main screen's Flindle button: hex pieces on the board and the shooter's next one.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Builds a honeycomb of 4, 3 and 4 hexagons, then a single loose one below with an arrow aimed up
// towards them.
void Make(PictureMaker& maker) {
  MakeGameButton(maker, 2, 3, "Flindle", Theme::kArcade, [](cairo_t* cr, double s) {
    const style::Rgb colours[3] = {style::kCoral, style::kSaffron, style::kTealLight};
    double r = 7.5;
    for (int row = 0; row < 3; ++row)
      for (int c = 0; c < 4 - (row % 2); ++c) {
        // Centres in a row lie 14.09 apart; the odd row shifts right by 7.05, half of that, to sit
        // in the gaps.
        double cx = 15 + c * 2 * r * 0.87 * 1.08 + (row % 2) * r * 0.94, cy = 12 + row * r * 1.6;
        Hexagon(cr, cx, cy, r);
        // Adding row to c keeps neighbours in a row different.
        canvas::SetColor(cr, colours[(row + c) % 3]);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, style::kWhite, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    Hexagon(cr, 38, 62, r);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
    Arrow(cr, 38, 52, 46, 40, style::kPaper, 2);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600110, "main screen button: Flindle", Make);
