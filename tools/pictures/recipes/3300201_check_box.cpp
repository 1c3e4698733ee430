// The shell's check box: four unchecked states, then four checked.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::ChoiceMark(maker, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300201, "check box", Make);
