// Celebration fireworks: the first burst.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeFireworkBurst(maker, 0);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400102, "Celebration fireworks: the first burst.", Make);
