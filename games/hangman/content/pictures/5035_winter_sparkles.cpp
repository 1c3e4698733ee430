// Winter's celebration: sparkles round the snowman.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Builds six cels, each a ring of six sparkles on an ellipse centred at (545, 270), which turns a
// little from cel to cel.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 6; ++cel)
    hangart::AddPlacedCel(maker, 441, 105, [&](cairo_t* cr) {
      for (int k = 0; k < 6; ++k) {
        // Sparkles sit 60 degrees apart and turn 0.35 radians a cel; six turns make 2.1, close to
        // two spacings (2.094), so positions nearly match when the cels repeat.
        const double a = k * M_PI / 3 + cel * 0.35;
        hangart::Sparkle(cr, 545 + 95 * std::cos(a), 270 + 110 * std::sin(a),
                         4 + 3 * std::fabs(std::sin(cel + k)), style::kSaffron, 0.9);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5035, "hangman winter sparkles", Make);
