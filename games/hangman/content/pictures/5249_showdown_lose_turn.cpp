// The lose-turn sign that drops over a Showdown podium.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 6; ++cel)
    maker.AddCel(130, 34, [&](cairo_t* cr) {
      if (cel == 0) return;
      // The drop runs from -24 in cel 1 to 0 in cel 5, six pixels a cel; at -24 the sign spans y
      // -20 to 4, so only its lower edge shows.
      const double drop = (5 - cel) * -6.0;
      canvas::RoundedRect(cr, 10, 4 + drop, 110, 24, 8);
      hangart::FillLine(cr, style::kCoral, style::kInk, 1.5);
      hangart::CentredText(cr, "LOSE A TURN", 65, 16 + drop, style::kTextBoldFont, 11,
                           style::kWhite, 1, 0.5);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5249, "hangman showdown lose turn", Make);
