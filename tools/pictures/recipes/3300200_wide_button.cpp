// A wide paper push button of the shell's dialogs, four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 130, 26, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300200, "wide button", Make);
