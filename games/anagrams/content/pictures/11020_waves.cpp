// The sea seen through the scene's window: three lines of waves rolling across it, one step a cel
// over 21 cels.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 21;
  for (int cel = 0; cel < kCels; ++cel)
    AddSceneCel(maker, [cel](cairo_t* cr) {
      for (int row = 0; row < 3; ++row) {
        const double y = 216 + 11 * row;
        const double shift = 2 * M_PI * cel / kCels + row * 1.3;
        for (double x = kWindowLeft; x < kWindowRight; x += 2) {
          const double wy = y + 2 * std::sin(x / 14 + shift * (row % 2 ? -1 : 1));
          if (x == kWindowLeft) {
            cairo_move_to(cr, x, wy);
          } else {
            cairo_line_to(cr, x, wy);
          }
        }
        canvas::SetColor(cr, style::kWhite, 0.55 - 0.12 * row);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(11020, "Anagrams waves", Make);
