// Celebration: confetti pop 10.

#include "tools/pictures/celebration_art.h"

namespace {
// Pop 10 is index 9, nine picture numbers after the first pop.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 9);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400090, "Celebration: confetti pop 10.", Make);
