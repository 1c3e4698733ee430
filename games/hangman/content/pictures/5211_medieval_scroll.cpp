// The parchment scroll behind the Medieval board.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Paints a single 414 by 130 cel, the parchment sheet first and then a roller over each side edge.
void Make(PictureMaker& maker) {
  maker.AddCel(414, 130, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 16, 8, 382, 114, 6);
    hangart::Gradient(cr, 8, 122, hangart::kParchment, hangart::kParchmentShade);
    cairo_fill_preserve(cr);
    hangart::Stroke(cr, hangart::kGoldDark, 2);
    // Each roller is 20 wide around its x, covering 0 to 20 and 394 to 414, which hides the
    // sheet's ends at 16 and 398.
    for (double x : {10.0, 404.0}) {
      canvas::RoundedRect(cr, x - 10, 0, 20, 130, 10);
      hangart::Gradient(cr, 0, 130, hangart::kParchmentShade, hangart::kDriftwoodDark);
      cairo_fill_preserve(cr);
      hangart::Stroke(cr, hangart::kGoldDark, 1.5);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5211, "hangman medieval scroll", Make);
