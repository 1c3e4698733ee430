// Celebration: rising balloon 7.

#include "tools/pictures/celebration_art.h"

namespace {
// Makes balloon 7 from index 6, keeping index and picture number in step.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 6);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400075, "Celebration: rising balloon 7.", Make);
