// The lamp at the foot of Orbelle's rack that breathes and sends the green light on its way: four
// cels from bright to dark, played backwards.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel) {
    AddScreenCel(maker, [cel](cairo_t* cr) {
      const double x = kLightX + 4, y = 316;
      const double level = 1.0 - cel / 4.0;
      cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
      canvas::SetColor(cr, Darker(kSlate, 0.5));
      cairo_fill(cr);
      Glow(cr, x, y, 9, kSignalGreen, 0.75 * level);
      cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
      canvas::SetColor(cr, Mix(Darker(kSignalGreen, 0.6), Lighter(kSignalGreen, 0.5), level));
      cairo_fill(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3603012, "Orbelle light launcher", Make);
