// A square of a replayed ray's path, straight up and down, with its light running.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  constexpr int kCels = 4;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(raysart::kSquare, raysart::kSquare,
                 [cel](cairo_t* cr) { raysart::BeamSegment(cr, 0, 2, double(cel) / kCels); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607050, "Rays path straight up and down", Make);
