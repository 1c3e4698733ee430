// Panel of the face editor's load and version dialogs.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakePanel(maker, 335, 262);
}
}  // namespace

VARARU_PICTURE_RECIPE(3600242, "Panel of the face editor's load and version dialogs.", Make);
