// The double-bonus square's mark on its cell.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(22, 34, [](cairo_t* cr) {
    // The frame is only stroked, leaving its middle undrawn.
    canvas::RoundedRect(cr, 1, 1, 20, 32, 4);
    hangart::Stroke(cr, style::kSaffron, 2.5);
    // The tab spans x 3 to 19 and y 25 to 33, so text centred on 11, 29 sits in its middle.
    canvas::RoundedRect(cr, 3, 25, 16, 8, 3);
    hangart::Fill(cr, style::kSaffron);
    hangart::CentredText(cr, "x2", 11, 29, style::kTextBoldFont, 7, style::kInk);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5235, "hangman showdown double bonus", Make);
