// Celebration: confetti pop 3.

#include "tools/pictures/celebration_art.h"

namespace {
// Makes confetti pop 3 from the shared drawing's zero-based index 2.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 2);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400083, "Celebration: confetti pop 3.", Make);
