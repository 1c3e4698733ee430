// Celebration stage: the left curtain.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStageCurtain(maker, true);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400096, "Celebration stage: the left curtain.", Make);
