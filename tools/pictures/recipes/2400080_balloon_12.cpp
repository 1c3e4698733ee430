// Celebration: rising balloon 12.

#include "tools/pictures/celebration_art.h"

namespace {
// The last of the rising balloons here, number 12, takes index 11.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 11);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400080, "Celebration: rising balloon 12.", Make);
