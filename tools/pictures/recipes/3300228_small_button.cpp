// A small paper push button of the shell's dialogs, four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 64, 22, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300228, "small button", Make);
