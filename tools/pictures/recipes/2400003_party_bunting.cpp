// Celebration: the party's bunting, balloons and two poppers.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakePartyBunting(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400003, "Celebration: the party's bunting, balloons and two poppers.", Make);
