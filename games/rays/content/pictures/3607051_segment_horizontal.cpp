// A square of a replayed ray's path, straight left and right, with its light running.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  constexpr int kCels = 4;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(raysart::kSquare, raysart::kSquare,
                 [cel](cairo_t* cr) { raysart::BeamSegment(cr, 1, 3, double(cel) / kCels); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607051, "Rays path straight left and right", Make);
