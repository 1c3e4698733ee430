// The shine that travels over the planet's ring in Orbelle's lower left: six cels.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 6; ++cel) {
    AddScreenCel(maker, [cel](cairo_t* cr) {
      const double a = M_PI * (0.15 + 0.14 * cel);
      const double rx = kPlanetRadius * 1.85, ry = kPlanetRadius * 0.42;
      const double x = std::cos(a) * rx, y = std::sin(a) * ry;
      const double turn = -0.32;
      const double sx = kPlanetX + x * std::cos(turn) - y * std::sin(turn);
      const double sy = kPlanetY + x * std::sin(turn) + y * std::cos(turn);
      Glow(cr, sx, sy, 12, style::kStarlight, 0.55);
      Sparkle(cr, sx, sy, 5, 0.8);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3603031, "Orbelle ring shine", Make);
