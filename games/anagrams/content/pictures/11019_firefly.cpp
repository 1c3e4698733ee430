// A firefly drifting over the scene: a soft saffron glow, dim to bright over its sixteen cels.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 16; ++cel)
    maker.AddCel(14, 14, [cel](cairo_t* cr) {
      const double bright = 0.25 + 0.75 * std::abs(std::sin(cel * M_PI / 16));
      cairo_pattern_t* glow = cairo_pattern_create_radial(7, 7, 0, 7, 7, 7);
      canvas::AddStop(glow, 0, style::kWhite, bright);
      canvas::AddStop(glow, 0.3, kGlow, bright * 0.8);
      canvas::AddStop(glow, 1, style::kSaffron, 0);
      cairo_set_source(cr, glow);
      cairo_paint(cr);
      cairo_pattern_destroy(glow);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(11019, "Anagrams firefly", Make);
