// Celebration high striker: the lit bulbs.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerBulbs(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400062, "Celebration high striker: the lit bulbs.", Make);
