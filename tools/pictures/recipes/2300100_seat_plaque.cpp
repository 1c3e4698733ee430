// The name plate under a seat's face in the game rooms that lay out no seats of their own: a
// paper plate with the frame's edge, room for the name and a score line. 2300101 is the same
// plate lit, for the player whose turn it is.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::SeatPlaque(maker, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(2300100, "Seat plaque.", Make);
