// Celebration: rising balloon 1.

#include "tools/pictures/celebration_art.h"

namespace {
// Draws rising balloon 1 by passing index 0, since the index counts from zero.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 0);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400069, "Celebration: rising balloon 1.", Make);
