// Sign-in: the selected row of the player list.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeRowHighlight(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300217, "Sign-in: the selected row of the player list.", Make);
