// Celebration: confetti pop 8.

#include "tools/pictures/celebration_art.h"

namespace {
// Confetti pop 8 corresponds to index 7, counting from zero.
void Make(PictureMaker& maker) {
  celebration::MakeConfettiPop(maker, 7);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400088, "Celebration: confetti pop 8.", Make);
