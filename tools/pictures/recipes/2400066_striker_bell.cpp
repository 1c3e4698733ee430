// Celebration high striker: the bell at rest.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerBell(maker, false);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400066, "Celebration high striker: the bell at rest.", Make);
