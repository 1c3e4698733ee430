// The reward tag sliding open.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeSlide(maker, true);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600008, "The reward tag sliding open.", Make);
