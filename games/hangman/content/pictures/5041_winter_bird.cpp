// Winter's celebration: a robin hopping beside the snowman.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Builds four cels of one bird, painted back to front: body, breast, eye, then the beak pointing
// left.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    hangart::AddPlacedCel(maker, 441, 105, [&](cairo_t* cr) {
      // Cels 1 and 2 lift the bird 10 pixels, since y grows downwards; every part is placed from x
      // and y, so the whole bird hops together.
      const double x = 640, y = 370 - (cel == 1 || cel == 2 ? 10 : 0);
      canvas::EllipsePath(cr, x, y, 14, 11);
      hangart::FillLine(cr, hangart::kPlank, hangart::kPlankDark, 1.5);
      canvas::EllipsePath(cr, x - 4, y + 3, 8, 7);
      hangart::Fill(cr, style::kCoral);
      hangart::Circle(cr, x - 10, y - 4, 2);
      hangart::Fill(cr, style::kInk);
      cairo_move_to(cr, x - 14, y - 2);
      cairo_line_to(cr, x - 21, y);
      cairo_line_to(cr, x - 14, y + 2);
      hangart::Fill(cr, style::kSaffron);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5041, "hangman winter bird", Make);
