// Celebration: rising balloon 8.

#include "tools/pictures/celebration_art.h"

namespace {
// Index 7 stands for balloon 8, as 2400076 is seven past balloon 1's number.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 7);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400076, "Celebration: rising balloon 8.", Make);
