// Celebration stage: the pelmet with its fringe.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStagePelmet(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400095, "Celebration stage: the pelmet with its fringe.", Make);
