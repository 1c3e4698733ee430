// Medieval's miss mark: a shield that lights up red and gold.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Draws one shield outline in four 30 by 32 cels, warming its face from stone to coral and adding
// a gold cross in the later cels.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(30, 32, [&](cairo_t* cr) {
      cairo_move_to(cr, 2, 2);
      cairo_line_to(cr, 28, 2);
      cairo_curve_to(cr, 28, 20, 20, 26, 15, 30);
      cairo_curve_to(cr, 10, 26, 2, 20, 2, 2);
      cairo_close_path(cr);
      // The blend steps through 0, 1/3, 2/3 and 1, so only the last cel is fully coral.
      const style::Rgb face = hangart::Mix(hangart::kStoneLight, style::kCoral, cel / 3.0);
      hangart::FillLine(cr, face, cel == 0 ? hangart::kStoneDark : hangart::kGoldDark, 2);
      // Cels 0 and 1 end here without a cross; cel 2 gets it at 0.6 and cel 3 at 1.0.
      if (cel < 2) return;
      cairo_move_to(cr, 15, 6);
      cairo_line_to(cr, 15, 24);
      cairo_move_to(cr, 8, 12);
      cairo_line_to(cr, 22, 12);
      hangart::Stroke(cr, hangart::kGold, 3, cel == 3 ? 1.0 : 0.6);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5181, "hangman medieval miss shield", Make);
