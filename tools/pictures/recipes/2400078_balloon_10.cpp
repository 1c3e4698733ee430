// Celebration: rising balloon 10.

#include "tools/pictures/celebration_art.h"

namespace {
// Balloon 10 uses index 9; the title's number is always one higher.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 9);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400078, "Celebration: rising balloon 10.", Make);
