// The reward tag's box of the last rewards, closed and open.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeTriggerBox(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600006, "The reward tag's box of the last rewards, closed and open.", Make);
