// Celebration: streamers and confetti fluttering down.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeFallingStreamers(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400093, "Celebration: streamers and confetti fluttering down.", Make);
