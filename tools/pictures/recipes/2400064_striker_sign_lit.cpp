// Celebration high striker: the sign, lit.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerSign(maker, true);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400064, "Celebration high striker: the sign, lit.", Make);
