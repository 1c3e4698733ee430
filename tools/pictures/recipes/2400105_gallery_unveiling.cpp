// Celebration gallery: the cloth is lifted off the first painting.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryTransition(maker, 0);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400105, "Celebration gallery: the cloth is lifted off the first painting.",
                      Make);
