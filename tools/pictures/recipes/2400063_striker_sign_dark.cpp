// Celebration high striker: the sign, unlit.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerSign(maker, false);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400063, "Celebration high striker: the sign, unlit.", Make);
