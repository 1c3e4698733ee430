// Celebration high striker: the fair's tent behind it.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerTent(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400060, "Celebration high striker: the fair's tent behind it.", Make);
