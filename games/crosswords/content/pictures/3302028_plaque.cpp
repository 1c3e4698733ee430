// A seat's plaque under its face: cel 0 waiting, cel 1 the player whose turn it is (lit).

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  for (int lit = 0; lit < 2; ++lit)
    maker.AddCel(136, 56, [lit](cairo_t* cr) {
      using namespace crosswordart;
      if (lit) {
        canvas::RoundedRect(cr, 1, 1, 134, 54, 12);
        Fill(cr, style::kSaffron);
      }
      PaperPanel(cr, 5, 5, 126, 46, lit ? style::kTeal : style::kFrame);
    });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302028, "Crosswords plaque", Make);
