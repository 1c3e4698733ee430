// Winter's miss mark 12: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  const double x = 262 + 40 * 11, y = 78;
  for (int cel = 0; cel < 4; ++cel)
    hangart::AddPlacedCel(maker, 80, 60, [&](cairo_t* cr) {
      hangart::Circle(cr, x, y, 12);
      hangart::Stroke(cr, style::kWhite, 1.5, 0.7);
      if (cel == 0) return;
      const double r = 4 + 7 * cel / 3.0;
      for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3;
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
      }
      hangart::Stroke(cr, hangart::kIceDeep, 3);
      hangart::Circle(cr, x, y, 2.5);
      hangart::Fill(cr, style::kWhite);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5149, "hangman winter miss 12", Make);
