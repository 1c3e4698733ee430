// The seat face dialog's button that opens the face editor, four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 130, 26, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300223, "face dialog editor button", Make);
