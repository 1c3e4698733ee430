// Celebration: rising balloon 3.

#include "tools/pictures/celebration_art.h"

namespace {
// Rising balloon 3 comes from index 2 of the shared balloon drawing.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 2);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400071, "Celebration: rising balloon 3.", Make);
