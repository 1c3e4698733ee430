// Face box: scroll thumb.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeThumb(maker, 18, 14);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300208, "Face box: scroll thumb.", Make);
