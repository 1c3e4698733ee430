// Celebration: confetti pop 9.

#include "tools/pictures/celebration_art.h"

namespace {
// Hands over index 8, which the picture's title shows as 9.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 8);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400089, "Celebration: confetti pop 9.", Make);
