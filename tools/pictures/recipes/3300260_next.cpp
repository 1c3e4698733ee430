// The legend's next-page arrow, four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::ArrowButton(maker, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300260, "next arrow", Make);
