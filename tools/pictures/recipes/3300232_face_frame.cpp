// The frame behind a face: the version dialog's old and new face, the settings dialog's seats.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeFaceFrame(maker, 100, 84);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300232, "The frame behind a face.", Make);
