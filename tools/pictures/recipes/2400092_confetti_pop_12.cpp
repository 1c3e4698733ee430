// Celebration: confetti pop 12.

#include "tools/pictures/celebration_art.h"

namespace {
// The last of the confetti pops here, number 12, uses index 11.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 11);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400092, "Celebration: confetti pop 12.", Make);
