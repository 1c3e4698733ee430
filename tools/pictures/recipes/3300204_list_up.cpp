// Player list: scroll up arrow, normal, pressed, disabled and highlighted.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeArrowButton(maker, 16, 270);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300204,
                      "Player list: scroll up arrow, normal, pressed, disabled and highlighted.",
                      Make);
