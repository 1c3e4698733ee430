// Celebration: a little plane tows a banner across the sky.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeBannerPlane(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400098, "Celebration: a little plane tows a banner across the sky.", Make);
