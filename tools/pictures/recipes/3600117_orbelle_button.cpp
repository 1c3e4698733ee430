// The main screen's Orbelle button: tiles laid round a star to be found.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Rings a dark centre hexagon with six teal ones in alternating shades and sets a star on top.
void Make(PictureMaker& maker) {
  MakeGameButton(maker, 2, 5, "Orbelle", Theme::kArcade, [](cairo_t* cr, double s) {
    double r = 10;
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      // Neighbours lie 17.5 apart and a hexagon of radius 9.5 is 16.45 across its flat sides,
      // which leaves a seam of about 1.
      Hexagon(cr, s / 2 + std::cos(a) * r * 1.75, s / 2 + std::sin(a) * r * 1.75, r * 0.95);
      canvas::SetColor(cr, i % 2 ? style::kTeal : style::kTealLight, 0.9);
      cairo_fill(cr);
    }
    Hexagon(cr, s / 2, s / 2, r * 0.95);
    canvas::SetColor(cr, style::kNightTop);
    cairo_fill(cr);
    Star(cr, s / 2, s / 2 + 0.5, 8, 3.4);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600117, "main screen button: Orbelle", Make);
