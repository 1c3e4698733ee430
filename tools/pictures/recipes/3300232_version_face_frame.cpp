// Version dialog: the frame around the old and the new face.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeFaceFrame(maker, 100, 84);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300232, "Version dialog: the frame around the old and the new face.", Make);
