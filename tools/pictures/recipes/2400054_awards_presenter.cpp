// Celebration awards: the presenter behind the lectern.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeAwardsPresenter(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400054, "Celebration awards: the presenter behind the lectern.", Make);
