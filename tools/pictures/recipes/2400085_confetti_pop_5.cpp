// Celebration: confetti pop 5.

#include "tools/pictures/celebration_art.h"

namespace {
// Passes index 4, one below the 5 in the title.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 4);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400085, "Celebration: confetti pop 5.", Make);
