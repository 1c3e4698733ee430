// Celebration: a trophy with a plate for the winner's name, stars circling it.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeTrophy(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(
    2400013, "Celebration: a trophy with a plate for the winner's name, stars circling it.", Make);
