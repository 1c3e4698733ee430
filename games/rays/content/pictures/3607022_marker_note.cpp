// A square with the player's marker and the second note, breathing like the plain marker.

#include "games/rays/content/pictures/rays_squares.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < kMarkerCels; ++cel)
    maker.AddCel(kSquare, kSquare, [cel](cairo_t* cr) {
      SquareTile(cr);
      Marker(cr, double(cel) / kMarkerCels);
      SecondNote(cr, true);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607022, "Rays square with a marker and a note", Make);
