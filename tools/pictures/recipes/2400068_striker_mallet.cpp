// Celebration high striker: the strong arm swings the mallet.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerMallet(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400068, "Celebration high striker: the strong arm swings the mallet.", Make);
