// A star of Orbelle's constellation, 72 x 72 about its point: cel 0 lit, cel 1 still dark, and
// cels 2 to 7 the flare with which it lights up.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

constexpr double kCentre = 36;

void PaintLit(cairo_t* cr, double strength) {
  Glow(cr, kCentre, kCentre, 10 + 22 * strength, style::kStarlight, 0.55 + 0.3 * strength);
  StarPath(cr, kCentre, kCentre, 7 + 20 * strength, 0.9, 4, 0);
  canvas::SetColor(cr, style::kWhite, 0.55 + 0.35 * strength);
  cairo_fill(cr);
  cairo_arc(cr, kCentre, kCentre, 2.6 + strength, 0, 2 * M_PI);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(72, 72, [](cairo_t* cr) { PaintLit(cr, 0.0); });
  // Still to be found: a pale ring where the star will shine.
  maker.AddCel(72, 72, [](cairo_t* cr) {
    Glow(cr, kCentre, kCentre, 8, style::kTealLight, 0.3);
    cairo_arc(cr, kCentre, kCentre, 3.6, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kTealLight, 0.85);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_arc(cr, kCentre, kCentre, 1.2, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kStarlight, 0.6);
    cairo_fill(cr);
  });
  // The flare swells, then settles to the lit star.
  const double strengths[6] = {0.35, 0.7, 1.0, 0.8, 0.45, 0.2};
  for (double strength : strengths)
    maker.AddCel(72, 72, [strength](cairo_t* cr) { PaintLit(cr, strength); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603025, "Orbelle constellation star", Make);
