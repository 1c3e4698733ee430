// Celebration gallery: the gilded frame on its easel.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryEasel(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400042, "Celebration gallery: the gilded frame on its easel.", Make);
