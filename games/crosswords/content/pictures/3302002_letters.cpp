// The letters typed into the grid, A to Z in ink.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    maker.AddCel(17, 17, [letter](cairo_t* cr) { crosswordart::Letter(cr, letter, style::kInk); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302002, "Crosswords letters", Make);
