// The player's panel beside a game's board: a bamboo-framed ground behind the player's face and a
// name plate under it.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  maker.AddCel(104, 112, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, 102, 110, 10);
    canvas::SetVerticalGradient(cr, 112, style::kPaper, style::kPaperShade);
    cairo_fill(cr);
    canvas::RoundedRect(cr, 1, 1, 102, 110, 10);
    canvas::SetColor(cr, style::kFrame);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    WoodPlate(cr, 6, 84, 92, 24, 6);
    Bamboo(cr, 4, 80, 100, 80, 6);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600012, "player panel frame", Make);
