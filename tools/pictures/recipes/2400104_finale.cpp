// Celebration fireworks: the finale.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeFireworkBurst(maker, 2);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400104, "Celebration fireworks: the finale.", Make);
