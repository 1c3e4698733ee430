// Celebration: a gift box pops open and a golden star rises out of it.

#include "tools/pictures/celebration_art.h"

namespace {
void Make(PictureMaker& maker) {
  celebration::MakeGiftBox(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(2400015,
                      "Celebration: a gift box pops open and a golden star rises out of it.", Make);
