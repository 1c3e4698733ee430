// The clue lists' thumb in the newspaper and lime satin looks.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ListThumb(maker, crosswordart::kNewspaper);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302018, "Crosswords list thumb", Make);
