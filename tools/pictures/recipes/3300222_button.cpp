// The shell's paper push button (Cancel, No, Leave and the panels), four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 92, 26, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300222, "button", Make);
