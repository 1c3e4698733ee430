// The reward tag's button while the tag is open.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeButton(maker, true);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600001, "The reward tag's button while the tag is open.", Make);
