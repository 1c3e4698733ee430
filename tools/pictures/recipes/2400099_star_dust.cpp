// Celebration: golden stars shower down in front.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStarDust(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400099, "Celebration: golden stars shower down in front.", Make);
