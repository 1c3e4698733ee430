// Celebration: rising balloon 6.

#include "tools/pictures/celebration_art.h"

namespace {
// The zero-based index 5 gives the balloon that the title numbers 6.
void Make(PictureMaker& maker) {
  celebration::MakeRisingBalloon(maker, 5);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400074, "Celebration: rising balloon 6.", Make);
