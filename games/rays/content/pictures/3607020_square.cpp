// A plain square of a Rays board.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(raysart::kSquare, raysart::kSquare, [](cairo_t* cr) { raysart::SquareTile(cr); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607020, "Rays square", Make);
