// The page under the grid (grape satin looks): cel k frames the squares of 18 - k columns.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  for (int columns = 18; columns >= 10; --columns)
    maker.AddCel(
        crosswordart::kGridPictureSize, crosswordart::kGridPictureSize,
        [columns](cairo_t* cr) { crosswordart::GridPage(cr, crosswordart::kGrape, columns); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302012, "Crosswords grid page (grape satin)", Make);
