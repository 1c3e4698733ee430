// Winter's celebration: snowflakes drifting down.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Builds eight cels of nine flakes in fixed columns 21 pixels apart, each flake 9 pixels lower in
// every next cel.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 8; ++cel)
    hangart::AddPlacedCel(maker, 441, 105, [&](cairo_t* cr) {
      for (int k = 0; k < 9; ++k) {
        // The remainder by 250 sends a flake back to the top: flake 6 is at y 369 in cel 3 and at
        // 128 in cel 4.
        const double x = 460 + k * 21, y = 120 + std::fmod(k * 37 + cel * 9.0, 250);
        hangart::Circle(cr, x, y, 2.5 + (k % 3));
        hangart::Fill(cr, style::kWhite, 0.95);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5040, "hangman winter snowflakes", Make);
