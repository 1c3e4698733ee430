// A square with the second note: the player is not sure about it.

#include "games/rays/content/pictures/rays_squares.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(kSquare, kSquare, [](cairo_t* cr) {
    SquareTile(cr);
    SecondNote(cr, false);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607023, "Rays square with the second note", Make);
