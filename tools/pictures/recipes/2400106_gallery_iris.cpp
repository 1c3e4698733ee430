// Celebration gallery: the second painting opens out of a ring of sparkles.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryTransition(maker, 1);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400106,
                      "Celebration gallery: the second painting opens out of a ring of sparkles.",
                      Make);
