// The down list's background.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ListBackground(maker);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302005, "Crosswords down list", Make);
