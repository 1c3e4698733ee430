// Sign-in dialog panel.

#include "tools/pictures/dialog_art.h"

namespace {
// Leaves the drawing to the shared dialogart::MakePanel, called with 520 and 430.
void Make(PictureMaker& maker) {
  dialogart::MakePanel(maker, 520, 430);
}
}  // namespace

VARARU_PICTURE_RECIPE(3600215, "Sign-in dialog panel.", Make);
