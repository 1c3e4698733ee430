// Player list: scroll thumb.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeThumb(maker, 14, 18);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300207, "Player list: scroll thumb.", Make);
