// Celebration gallery: the third painting turns in like blinds.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryTransition(maker, 2);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400107, "Celebration gallery: the third painting turns in like blinds.",
                      Make);
