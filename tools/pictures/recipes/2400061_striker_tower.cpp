// Celebration high striker: the tower with its scale.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeStrikerTower(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400061, "Celebration high striker: the tower with its scale.", Make);
