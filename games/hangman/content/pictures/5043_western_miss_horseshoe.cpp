// Western's miss mark: a horseshoe that fills in.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Builds four cels of one arc: cel 0 is a faint plank-coloured ghost at quarter opacity, the later
// ones a solid steel shoe.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(36, 32, [&](cairo_t* cr) {
      const double grow = cel / 3.0, alpha = cel == 0 ? 0.25 : 1.0;
      const style::Rgb ink = cel == 0 ? hangart::kPlankDark : style::kInk;
      (void)grow;
      // Angles run clockwise on screen, so this 234-degree arc passes over the top and leaves the
      // gap at the bottom.
      cairo_arc(cr, 18, 14, 10, M_PI * 0.85, M_PI * 2.15);
      hangart::Stroke(cr, cel == 0 ? hangart::kPlankDark : hangart::kSteel, 6, alpha);
      if (cel > 0) {
        // The same arc again puts a thin ink line along the middle of the 6-wide steel band.
        cairo_arc(cr, 18, 14, 10, M_PI * 0.85, M_PI * 2.15);
        hangart::Stroke(cr, ink, 1, 0.6);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5043, "hangman western miss horseshoe", Make);
