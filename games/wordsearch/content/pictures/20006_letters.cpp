// Word Search: the grid's letters A to Z.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  // The cel index is letter - 'A', so 'C' is cel 2. Each letter is centred on x 8, the middle of
  // the 16-pixel cell.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    maker.AddCel(wsart::kCell, wsart::kCell, [=](cairo_t* cr) {
      const char text[2] = {letter, 0};
      canvas::SetColor(cr, style::kInk);
      wsart::CentredText(cr, style::kTextBoldFont, 12, text, 8, 12.5);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(20006, "Word Search: the grid's letters A to Z.", Make);
