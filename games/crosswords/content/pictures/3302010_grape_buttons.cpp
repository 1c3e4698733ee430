// The buttons of the grape satin look, four cels each at the cels of its id.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ButtonSheet(maker, crosswordart::kGrape);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302010, "Crosswords grape buttons", Make);
