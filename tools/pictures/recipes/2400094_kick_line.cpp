// Celebration: the kick line on the stage's apron.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeKickLine(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400094, "Celebration: the kick line on the stage's apron.", Make);
