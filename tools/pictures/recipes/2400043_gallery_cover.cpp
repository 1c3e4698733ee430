// Celebration gallery: the velvet cloth over the canvas.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGalleryCover(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400043, "Celebration gallery: the velvet cloth over the canvas.", Make);
