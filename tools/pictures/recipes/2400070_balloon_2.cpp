// Celebration: rising balloon 2.

#include "tools/pictures/celebration_art.h"

namespace {
// Index 1 selects rising balloon 2; the picture's title counts from one.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 1);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400070, "Celebration: rising balloon 2.", Make);
