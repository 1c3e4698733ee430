// Celebration gallery: the first painting, a trophy in the sun.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryStill(maker, 0);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400034, "Celebration gallery: the first painting, a trophy in the sun.",
                      Make);
