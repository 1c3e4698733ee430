// The reward tag sliding shut.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeSlide(maker, false);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600009, "The reward tag sliding shut.", Make);
