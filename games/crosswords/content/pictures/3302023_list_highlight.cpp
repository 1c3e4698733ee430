// The clue lists' selection bar: cels 0 and 1 the grape satin look's active and other list, cels 2
// and 3 those of the newspaper and lime satin looks.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  using namespace crosswordart;
  const style::Rgb bars[4] = {kGrape.cursor, kGrape.word, style::kTealLight,
                              canvas::Mix(style::kTealLight, style::kWhite, 0.65)};
  for (const style::Rgb& bar : bars)
    maker.AddCel(114, 15, [bar](cairo_t* cr) {
      canvas::RoundedRect(cr, 0, 0, 114, 15, 3);
      Fill(cr, bar);
    });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302023, "Crosswords list highlight", Make);
