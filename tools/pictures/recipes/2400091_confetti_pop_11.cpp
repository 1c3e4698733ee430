// Celebration: confetti pop 11.

#include "tools/pictures/celebration_art.h"

namespace {
// Index 10 makes confetti pop 11, the title being one ahead.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 10);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400091, "Celebration: confetti pop 11.", Make);
