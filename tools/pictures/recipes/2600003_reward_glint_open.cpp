// The glint over the open tag's button.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakeGlint(maker, true);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600003, "The glint over the open tag's button.", Make);
