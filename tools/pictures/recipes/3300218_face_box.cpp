// Face box: the stage of the face and the arrows' strip.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeFaceBox(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300218, "Face box: the stage of the face and the arrows' strip.", Make);
