// The page under the grid (newspaper and lime satin looks): cel k frames the squares of 18 - k
// columns.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  for (int columns = 18; columns >= 10; --columns)
    maker.AddCel(
        crosswordart::kGridPictureSize, crosswordart::kGridPictureSize,
        [columns](cairo_t* cr) { crosswordart::GridPage(cr, crosswordart::kNewspaper, columns); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302016, "Crosswords grid page (newspaper and lime satin)", Make);
