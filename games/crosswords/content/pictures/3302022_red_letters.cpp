// The letters that differ from the answer, A to Z in coral, for show correct letters.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    maker.AddCel(17, 17,
                 [letter](cairo_t* cr) { crosswordart::Letter(cr, letter, style::kCoral); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302022, "Crosswords red letters", Make);
