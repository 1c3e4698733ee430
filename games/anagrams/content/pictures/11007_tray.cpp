// The letter tray: a carved plate with the goal and score labels, the row of the six letters, the
// row the typed word appears on, and the clock's window.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  maker.AddCel(kTrayWidth, kTrayHeight, [](cairo_t* cr) {
    WoodPlate(cr, 0.5, 0.5, kTrayWidth - 1, kTrayHeight - 1, 9);
    canvas::SelectFont(cr, style::kTextBoldFont, 9);
    canvas::SetColor(cr, kBamboo);
    cairo_move_to(cr, 12, 13);
    cairo_show_text(cr, "GOAL");
    cairo_move_to(cr, 70, 13);
    cairo_show_text(cr, "SCORE");
    Recess(cr, 41, 2, 22, 15);
    Recess(cr, 104, 2, 22, 15);
    Recess(cr, 10, 18, 122, 24);
    Recess(cr, 14, 44, 108, 24);
    Recess(cr, 137, 16, 38, 28);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11007, "Anagrams letter tray", Make);
