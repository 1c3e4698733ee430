// The clocks' digits 0 to 9, saffron on the clock's dark face.

#include <string>

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  for (int digit = 0; digit < 10; ++digit)
    maker.AddCel(12, 20, [digit](cairo_t* cr) {
      const std::string text = std::to_string(digit);
      crosswordart::CentredText(cr, text.c_str(), style::kDigitsFont, 18, 6, 16, style::kSaffron);
    });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302034, "Crosswords clock digits", Make);
