// The clue lists' down arrow.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ListArrow(maker, false);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302101, "Crosswords list down arrow", Make);
