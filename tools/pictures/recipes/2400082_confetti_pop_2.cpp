// Celebration: confetti pop 2.

#include "tools/pictures/celebration_art.h"

namespace {
// Index 1 selects the pop that the title numbers 2.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 1);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400082, "Celebration: confetti pop 2.", Make);
