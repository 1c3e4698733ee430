// Showdown's round titles, Round 1 to Round 15.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Draws one centred title per cel, numbered one above the cel index: cel 0 reads Round 1 and cel
// 14 reads Round 15.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 15; ++cel)
    hangart::AddPlacedCel(maker, 0, 0, [&](cairo_t* cr) {
      hangart::OutlinedText(cr, "Round " + std::to_string(cel + 1), 400, 300, style::kTitleFont, 40,
                            style::kWhite, style::kInk, 5, 2);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5227, "hangman showdown round titles", Make);
