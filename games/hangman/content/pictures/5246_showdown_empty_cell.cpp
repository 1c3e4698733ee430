// The solve dialog's empty cell.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(22, 34, [](cairo_t* cr) {
    // Inset by half a pixel, so the 1.2 wide line stays almost wholly inside the 22 by 34 cel.
    canvas::RoundedRect(cr, 0.5, 0.5, 21, 33, 4);
    hangart::FillLine(cr, style::kWhite, hangart::kGold, 1.2);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5246, "hangman showdown empty cell", Make);
