// Celebration: a smiling star twirls.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeTwirlingStar(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400059, "Celebration: a smiling star twirls.", Make);
