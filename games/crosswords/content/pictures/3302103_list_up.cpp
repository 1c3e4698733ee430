// The clue lists' up arrow.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ListArrow(maker, true);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302103, "Crosswords list up arrow", Make);
