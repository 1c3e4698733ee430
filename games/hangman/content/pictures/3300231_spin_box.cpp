// The spin box: its value field, with room for its two arrows.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(76, 22, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, 38, 20, 4);
    hangart::FillLine(cr, style::kWhite, style::kFrame, 1.2);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300231, "hangman spin box", Make);
