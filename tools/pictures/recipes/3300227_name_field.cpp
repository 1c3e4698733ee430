// New player: the name field.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeNameField(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300227, "New player: the name field.", Make);
