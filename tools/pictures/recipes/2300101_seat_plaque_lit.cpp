// The seat plaque of the player whose turn it is: the same plate warmed with a saffron glow.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::SeatPlaque(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(2300101, "Seat plaque, lit.", Make);
