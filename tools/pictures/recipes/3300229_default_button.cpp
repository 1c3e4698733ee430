// The shell's teal default button (OK, Yes, Play, Done), four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::PushButton(maker, 92, 26, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300229, "default button", Make);
