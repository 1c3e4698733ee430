// The reward tag's highlight.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeHighlight(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600007, "The reward tag's highlight.", Make);
