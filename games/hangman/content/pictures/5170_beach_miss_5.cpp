// Beach's miss mark 5: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  const int x = 179 + 34 * 4, y = 296;
  for (int cel = 0; cel < 4; ++cel)
    hangart::AddPlacedCel(maker, 81, 4, [&](cairo_t* cr) {
      const double grow = cel / 3.0, cx = x + 15, cy = y + 12;
      canvas::EllipsePath(cr, cx, cy, 13, 11);
      hangart::Stroke(cr, hangart::kSandShade, 1.5, 0.8);
      if (cel == 0) return;
      const int kind = 4 % 3;
      if (kind == 0) {
        for (int k = 0; k < 5; ++k) {
          const double a = -M_PI / 2 + k * 2 * M_PI / 5;
          cairo_move_to(cr, cx, cy);
          cairo_line_to(cr, cx + 10 * grow * std::cos(a), cy + 10 * grow * std::sin(a));
        }
        hangart::Stroke(cr, style::kCoral, 5 * grow);
      } else {
        cairo_move_to(cr, cx - 11 * grow, cy + 6 * grow);
        cairo_curve_to(cr, cx - 10 * grow, cy - 10 * grow, cx + 10 * grow, cy - 10 * grow,
                       cx + 11 * grow, cy + 6 * grow);
        cairo_close_path(cr);
        hangart::FillLine(cr, kind == 1 ? style::kSaffron : style::kWhite, hangart::kDriftwoodDark,
                          1.2);
        for (int k = -2; k <= 2; ++k) {
          cairo_move_to(cr, cx, cy + 6 * grow);
          cairo_line_to(cr, cx + k * 4 * grow, cy - 6 * grow);
        }
        hangart::Stroke(cr, hangart::kDriftwoodDark, 0.8);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5170, "hangman beach miss 5", Make);
