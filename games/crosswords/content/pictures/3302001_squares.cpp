// The grid's squares: cels 0 to 2 plain (no mark, the red corner of a solved square, the black
// corner of a confirmed one), 3 to 5 the cursor and 6 to 8 the word in the newspaper and lime
// satin looks, 9 to 11 and 12 to 14 the same in the grape satin look.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
void Make(PictureMaker& maker) {
  using namespace crosswordart;
  const style::Rgb faces[5] = {style::kIvory, kNewspaper.cursor, kNewspaper.word, kGrape.cursor,
                               kGrape.word};
  for (const style::Rgb& face : faces)
    for (int mark = 0; mark < 3; ++mark)
      maker.AddCel(kSquare, kSquare, [face, mark](cairo_t* cr) { Square(cr, face, mark); });
}
}  // namespace

VARARU_PICTURE_RECIPE(3302001, "Crosswords squares", Make);
