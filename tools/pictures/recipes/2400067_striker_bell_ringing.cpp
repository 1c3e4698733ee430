// Celebration high striker: the bell ringing.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerBell(maker, true);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400067, "Celebration high striker: the bell ringing.", Make);
