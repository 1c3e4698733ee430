// The digits of the rays-fired number, 0 to 9; the game lays two of them ten pixels apart.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int digit = 0; digit < 10; ++digit)
    maker.AddCel(20, 28, [digit](cairo_t* cr) { Digit(cr, digit, 12, 20, 14, style::kSaffron); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607103, "Rays counter digits", Make);
