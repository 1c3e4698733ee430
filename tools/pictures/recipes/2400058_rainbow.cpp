// Celebration: a rainbow over the clouds, shimmering.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeRainbow(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400058, "Celebration: a rainbow over the clouds, shimmering.", Make);
