// The clue lists' thumb in the grape satin look.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  crosswordart::ListThumb(maker, crosswordart::kGrape);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302008, "Crosswords grape list thumb", Make);
