// Celebration: the acrobat bows, walks, juggles and cartwheels.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeAcrobat(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400048, "Celebration: the acrobat bows, walks, juggles and cartwheels.",
                      Make);
