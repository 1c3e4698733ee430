// Showdown's extra turn marker over its letter button.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(
        150, 30,
        [&](cairo_t* cr) {
          const double grow = (cel + 1) / 4.0, cx = 38 + hangart::kShowdownKeyShift + 11, cy = 22;
          hangart::Circle(cr, cx, cy, 8 * grow);
          hangart::FillLine(cr, style::kTealLight, style::kInk, 1.2);
          if (cel == 3)
            hangart::CentredText(cr, "+", cx, cy, style::kTextBoldFont, 11, style::kWhite);
        },
        CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(5237, "hangman showdown bonus extra turn", Make);
