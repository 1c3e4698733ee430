// Celebration gallery: the last painting, a smiling star saying well done.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryStill(maker, 3);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400037,
                      "Celebration gallery: the last painting, a smiling star saying well done.",
                      Make);
