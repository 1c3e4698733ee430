// The panel of the clue lists with its ACROSS and DOWN headings (newspaper and lime satin).

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ClueListFrame(maker, crosswordart::kNewspaper);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302015, "Crosswords clue list frame", Make);
