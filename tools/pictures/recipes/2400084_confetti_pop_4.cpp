// Celebration: confetti pop 4.

#include "tools/pictures/celebration_art.h"

namespace {
// Pop 4 takes index 3, three picture numbers past pop 1.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 3);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400084, "Celebration: confetti pop 4.", Make);
