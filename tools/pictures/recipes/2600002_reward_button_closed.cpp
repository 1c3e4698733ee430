// The reward tag's button while the tag is closed.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeButton(maker, false);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600002, "The reward tag's button while the tag is closed.", Make);
