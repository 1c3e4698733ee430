// The legend's previous-page arrow, four states.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::ArrowButton(maker, -1);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300259, "previous arrow", Make);
