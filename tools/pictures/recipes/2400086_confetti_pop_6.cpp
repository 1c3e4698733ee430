// Celebration: confetti pop 6.

#include "tools/pictures/celebration_art.h"

namespace {
// Index 5 gives pop 6, as 2400086 less 2400081 is 5.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 5);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400086, "Celebration: confetti pop 6.", Make);
