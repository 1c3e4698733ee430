// Celebration: the poppers fire confetti, stars and streamers.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakePartyConfetti(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400004, "Celebration: the poppers fire confetti, stars and streamers.",
                      Make);
