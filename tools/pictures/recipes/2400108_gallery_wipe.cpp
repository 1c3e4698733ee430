// Celebration gallery: the last painting sweeps in behind a band of light.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryTransition(maker, 3);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400108,
                      "Celebration gallery: the last painting sweeps in behind a band of light.",
                      Make);
