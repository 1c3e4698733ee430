// Celebration: a gold medal on its ribbon drops in, swings and settles.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeMedal(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400010,
                      "Celebration: a gold medal on its ribbon drops in, swings and settles.",
                      Make);
