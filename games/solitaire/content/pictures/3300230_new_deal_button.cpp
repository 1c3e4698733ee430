// The solitaire end dialog's New Deal button, the dialog's default; four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 130, 26, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300230, "Solitaire: New Deal button", Make);
