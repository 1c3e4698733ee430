// Western's miss mark: a sheriff star that fills in.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Builds four cels of a five-pointed star: cel 0 is small and faint, and the later ones are gold
// at full opacity, growing to full size in cel 3.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(36, 32, [&](cairo_t* cr) {
      const double grow = cel / 3.0, alpha = cel == 0 ? 0.25 : 1.0;
      const style::Rgb ink = cel == 0 ? hangart::kPlankDark : style::kInk;
      (void)grow;
      for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting at the top, alternate between outer radius 12 and
        // inner 5. The scale runs from 0.6 to 1, so the points reach 7.2 in cel 0 and 12 in cel 3.
        const double a = -M_PI / 2 + k * M_PI / 5, r = (k % 2 ? 5 : 12) * (0.6 + 0.4 * grow);
        if (k == 0) cairo_move_to(cr, 18 + r * std::cos(a), 16 + r * std::sin(a));
        cairo_line_to(cr, 18 + r * std::cos(a), 16 + r * std::sin(a));
      }
      cairo_close_path(cr);
      canvas::SetColor(cr, cel == 0 ? hangart::kPlankDark : hangart::kGold, alpha);
      // Keeps the path, which the outline below still needs.
      cairo_fill_preserve(cr);
      hangart::Stroke(cr, ink, 1.2, alpha);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5044, "hangman western miss sheriff star", Make);
