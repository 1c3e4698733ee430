// Celebration: confetti pop 1.

#include "tools/pictures/celebration_art.h"

namespace {
// Confetti pop 1 is index 0; the pops count afresh from zero.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 0);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400081, "Celebration: confetti pop 1.", Make);
