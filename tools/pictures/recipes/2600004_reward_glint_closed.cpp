// The glint over the closed tag's button.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeGlint(maker, false);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600004, "The glint over the closed tag's button.", Make);
