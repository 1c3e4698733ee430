// The Newspaper room: newsprint columns under the puzzle page.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { crosswordart::Room(cr, crosswordart::kNewspaper, 0); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302024, "Crosswords newspaper room", Make);
