// The panel of the clue lists with its ACROSS and DOWN headings (grape satin).

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ClueListFrame(maker, crosswordart::kGrape);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302007, "Crosswords grape clue list frame", Make);
