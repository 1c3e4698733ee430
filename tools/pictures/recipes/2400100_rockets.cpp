// Celebration fireworks: the rockets rising.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeRockets(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400100, "Celebration fireworks: the rockets rising.", Make);
