// Celebration: confetti pop 7.

#include "tools/pictures/celebration_art.h"

namespace {
// The shared confetti maker gets index 6 for pop number 7.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 6);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400087, "Celebration: confetti pop 7.", Make);
