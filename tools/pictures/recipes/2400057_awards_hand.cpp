// Celebration awards: the presenter's hand with the medal.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeAwardsHand(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400057, "Celebration awards: the presenter's hand with the medal.", Make);
