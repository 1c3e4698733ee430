// Celebration: the marquee's letters and bulbs light up and chase.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeMarqueeLights(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400033, "Celebration: the marquee's letters and bulbs light up and chase.",
                      Make);
