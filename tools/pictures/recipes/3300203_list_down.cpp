// Player list: scroll down arrow, normal, pressed, disabled and highlighted.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeArrowButton(maker, 16, 90);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300203,
                      "Player list: scroll down arrow, normal, pressed, disabled and highlighted.",
                      Make);
