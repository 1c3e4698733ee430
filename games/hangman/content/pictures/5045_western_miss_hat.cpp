// Western's miss mark: a hat that fills in.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Builds four cels of a hat from two outlined shapes, brim first and crown over it; cel 0 is a
// quarter-opacity ghost, the later ones solid.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(36, 32, [&](cairo_t* cr) {
      const double grow = cel / 3.0, alpha = cel == 0 ? 0.25 : 1.0;
      const style::Rgb ink = cel == 0 ? hangart::kPlankDark : style::kInk;
      (void)grow;
      canvas::EllipsePath(cr, 18, 22, 16, 5);
      canvas::SetColor(cr, cel == 0 ? hangart::kPlankDark : hangart::kPlank, alpha);
      // A plain fill would clear the path and leave the outline nothing to follow.
      cairo_fill_preserve(cr);
      hangart::Stroke(cr, ink, 1.2, alpha);
      cairo_move_to(cr, 9, 21);
      // Both control points lie at y 4, but the curve peaks only at 8.25. Its base at y 21 falls
      // inside the brim, which spans 17 to 27, so the two shapes join without a gap.
      cairo_curve_to(cr, 8, 4, 28, 4, 27, 21);
      cairo_close_path(cr);
      canvas::SetColor(cr, cel == 0 ? hangart::kPlankDark : hangart::kPlank, alpha);
      cairo_fill_preserve(cr);
      hangart::Stroke(cr, ink, 1.2, alpha);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5045, "hangman western miss hat", Make);
