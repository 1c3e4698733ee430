// The buttons of the newspaper and lime satin looks, four cels each at the cels of its id.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ButtonSheet(maker, crosswordart::kNewspaper);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302017, "Crosswords buttons", Make);
