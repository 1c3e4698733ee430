// Celebration: rising balloon 5.

#include "tools/pictures/celebration_art.h"

namespace {
// Balloon 5 is index 4, matching picture number 2400073 less 2400069.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 4);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400073, "Celebration: rising balloon 5.", Make);
