// Celebration awards: the lectern with its star.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeAwardsLectern(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400055, "Celebration awards: the lectern with its star.", Make);
