// The paper push button of the seats' Face and Clear, four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 92, 26, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300200, "seat button", Make);
