// The clue lists' selection bar: cels 0 and 1 the grape satin look's active and other list, cels 2
// and 3 those of the newspaper and lime satin looks.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  using namespace crosswordart;
  const style::Rgb bars[4] = {kGrape.cursor, kGrape.word, style::kTealLight,
                              canvas::Mix(style::kTealLight, style::kWhite, 0.65)};
  for (const style::Rgb& bar : bars)
    maker.AddCel(CROSSWORD_LIST_ROW_WIDTH, CROSSWORD_LIST_ROW_HEIGHT, [bar](cairo_t* cr) {
      canvas::RoundedRect(cr, 0, 0, CROSSWORD_LIST_ROW_WIDTH, CROSSWORD_LIST_ROW_HEIGHT, 3);
      Fill(cr, bar);
    });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302023, "Crosswords list highlight", Make);
