// Celebration fireworks: the second burst.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeFireworkBurst(maker, 1);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400103, "Celebration fireworks: the second burst.", Make);
