// The digits 0 to 9 of the clocks, large saffron figures the board lays sixteen pixels apart.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (int digit = 0; digit < 10; ++digit)
    maker.AddCel(16, 22, [digit](cairo_t* cr) {
      const char text[2] = {char('0' + digit), 0};
      CentredText(cr, text, 8, 11, 21, style::kSaffron, style::kDigitsFont);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(11006, "Anagrams clock digits", Make);
