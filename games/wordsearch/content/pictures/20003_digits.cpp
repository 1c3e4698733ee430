// Word Search: the clock's digits 0 to 9.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  // The cels follow the digits, so the cel index is the digit's value.
  for (char digit = '0'; digit <= '9'; ++digit) {
    maker.AddCel(7, 11, [=](cairo_t* cr) {
      // The zero ends the string, as cairo needs; 3.5 is the middle of the 7-pixel cel.
      const char text[2] = {digit, 0};
      canvas::SetColor(cr, style::kTeal);
      wsart::CentredText(cr, style::kDigitsFont, 11, text, 3.5, 10);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(20003, "Word Search: the clock's digits 0 to 9.", Make);
