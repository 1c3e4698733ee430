// The shell's radio button: four unchecked states, then four checked.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::ChoiceMark(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300202, "radio button", Make);
