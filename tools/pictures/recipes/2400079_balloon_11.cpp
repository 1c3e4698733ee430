// Celebration: rising balloon 11.

#include "tools/pictures/celebration_art.h"

namespace {
// Passes index 10 for balloon 11, ten picture numbers after the first balloon.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 10);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400079, "Celebration: rising balloon 11.", Make);
