// The puzzle entry's field, four lines of paper.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(250, 64, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, 248, 62, 6);
    hangart::FillLine(cr, style::kWhite, style::kFrame, 1.4);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300234, "hangman puzzle entry field", Make);
