// Showdown's opening card: the show's name in lights.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) {
    hangart::ShowdownRoom(cr, 0);
    cairo_rectangle(cr, 0, 0, 800, 600);
    // At 0.75 the veil lets a quarter of the room show through.
    hangart::Fill(cr, hangart::kStageLow, 0.75);
    // The remainders scatter the sparkles without a random source, so every drawing is the same: k
    // = 6 gives x 894 mod 800 = 94, y 498, size 5 and white.
    for (int k = 0; k < 24; ++k)
      hangart::Sparkle(cr, std::fmod(k * 149.0, 800), std::fmod(k * 83.0, 560), 4 + k % 5,
                       k % 2 ? style::kSaffron : style::kWhite, 0.8);
    hangart::OutlinedText(cr, "HANGMAN", 400, 250, style::kTitleFont, 64, style::kSaffron,
                          style::kInk, 6, 4);
    hangart::OutlinedText(cr, "SHOWDOWN", 400, 330, style::kTitleFont, 56, style::kWhite,
                          hangart::kStageMagenta, 6, 4);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5251, "hangman showdown intro", Make);
