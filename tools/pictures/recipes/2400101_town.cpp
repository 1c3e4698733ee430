// Celebration fireworks: the town at night, its windows lighting.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeTown(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400101, "Celebration fireworks: the town at night, its windows lighting.",
                      Make);
