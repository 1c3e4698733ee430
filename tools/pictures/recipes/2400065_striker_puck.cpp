// Celebration high striker: the puck flies up and falls back.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerPuck(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400065, "Celebration high striker: the puck flies up and falls back.", Make);
