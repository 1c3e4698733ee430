// Celebration: the marquee sign on its post, its lights off.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeMarqueeBoard(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400032, "Celebration: the marquee sign on its post, its lights off.", Make);
