// Setup wizard panel.

#include "tools/pictures/dialog_art.h"

namespace {
// Hands 484 and 420 to dialogart::MakePanel, which makes the panel.
void Make(PictureMaker& maker) {
  dialogart::MakePanel(maker, 484, 420);
}
}  // namespace

VARARU_PICTURE_RECIPE(3600241, "Setup wizard panel.", Make);
