// The Grape Satin room: folds of purple satin under the puzzle page.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { crosswordart::Room(cr, crosswordart::kGrape, 1); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302011, "Crosswords grape satin room", Make);
