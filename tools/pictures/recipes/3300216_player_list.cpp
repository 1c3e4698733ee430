// Sign-in: the player list's well.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeListWell(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300216, "Sign-in: the player list's well.", Make);
