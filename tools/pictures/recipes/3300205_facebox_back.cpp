// Face box: back arrow, normal, pressed, disabled and highlighted.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeArrowButton(maker, 16, 180);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300205, "Face box: back arrow, normal, pressed, disabled and highlighted.",
                      Make);
