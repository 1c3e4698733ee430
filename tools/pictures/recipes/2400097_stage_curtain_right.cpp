// Celebration stage: the right curtain.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStageCurtain(maker, false);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400097, "Celebration stage: the right curtain.", Make);
