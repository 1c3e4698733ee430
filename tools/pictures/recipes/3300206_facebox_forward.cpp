// Face box: forward arrow, normal, pressed, disabled and highlighted.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeArrowButton(maker, 16, 0);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300206,
                      "Face box: forward arrow, normal, pressed, disabled and highlighted.", Make);
