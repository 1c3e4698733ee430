// The reward tag, open.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeTag(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600000, "The reward tag, open.", Make);
