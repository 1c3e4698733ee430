// The digits 0 to 9 of the score and the goal, small ivory figures the board lays nine pixels
// apart.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (int digit = 0; digit < 10; ++digit)
    maker.AddCel(9, 13, [digit](cairo_t* cr) {
      const char text[2] = {char('0' + digit), 0};
      CentredText(cr, text, 4.5, 6.5, 12, style::kIvory, style::kDigitsFont);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(11005, "Anagrams score digits", Make);
