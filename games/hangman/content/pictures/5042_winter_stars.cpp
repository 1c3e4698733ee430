// Winter's celebration: stars popping above the snowman.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Builds six cels of four stars in a row, each rising 30 pixels, growing and fading at its own
// phase.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 6; ++cel)
    hangart::AddPlacedCel(maker, 441, 105, [&](cairo_t* cr) {
      for (int k = 0; k < 4; ++k) {
        // Wrapping at 6, the cel count, makes the cels loop smoothly. Star 1 reaches 5.5/6 in cel
        // 4 and restarts at 0.5/6 in cel 5.
        const double grow = std::fmod(cel + k * 1.5, 6.0) / 6.0;
        hangart::Sparkle(cr, 480 + k * 44, 150 - grow * 30, 3 + grow * 9, style::kWhite,
                         1 - grow * 0.7);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5042, "hangman winter stars", Make);
