// Celebration gallery: the second painting, fireworks over the harbour.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryStill(maker, 1);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400035,
                      "Celebration gallery: the second painting, fireworks over the harbour.",
                      Make);
