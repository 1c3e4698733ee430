// A square of a replayed ray's path, joining the top and right sides, with its light running.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  constexpr int kCels = 4;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(raysart::kSquare, raysart::kSquare,
                 [cel](cairo_t* cr) { raysart::BeamSegment(cr, 0, 3, double(cel) / kCels); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607055, "Rays path joining the top and right sides", Make);
