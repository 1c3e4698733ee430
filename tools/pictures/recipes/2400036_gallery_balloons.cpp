// Celebration gallery: the third painting, balloons over the hills.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryStill(maker, 2);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400036, "Celebration gallery: the third painting, balloons over the hills.",
                      Make);
