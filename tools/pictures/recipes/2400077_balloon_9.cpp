// Celebration: rising balloon 9.

#include "tools/pictures/celebration_art.h"

namespace {
// Asks the shared maker for index 8, which the title calls balloon 9.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 8);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400077, "Celebration: rising balloon 9.", Make);
