// Celebration awards: the winner walks up, bows, shakes hands and runs off.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeAwardsWinner(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400056,
                      "Celebration awards: the winner walks up, bows, shakes hands and runs off.",
                      Make);
