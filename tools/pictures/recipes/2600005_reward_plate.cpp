// The reward tag's balance plate.

#include "tools/pictures/reward_art.h"

namespace {
void Make(PictureMaker& maker) {
  rewardart::MakePlate(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2600005, "The reward tag's balance plate.", Make);
