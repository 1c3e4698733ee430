// The Lime Satin room: folds of green satin under the puzzle page.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { crosswordart::Room(cr, crosswordart::kLime, 2); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302013, "Crosswords lime satin room", Make);
