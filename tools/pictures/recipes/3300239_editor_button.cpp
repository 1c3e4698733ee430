// The sign-in's button that opens the face editor, four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 120, 26, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300239, "editor button", Make);
