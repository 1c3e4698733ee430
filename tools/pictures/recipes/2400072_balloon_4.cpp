// Celebration: rising balloon 4.

#include "tools/pictures/celebration_art.h"

namespace {
// Hands index 3 to the shared balloon maker, one below the title's 4.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 3);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400072, "Celebration: rising balloon 4.", Make);
