// The main screen's Word Search button: a grid of letters with a found word ringed.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 0, 2, "Word Search", Theme::kWords, [](cairo_t* cr, double s) {
    const char* rows[4] = {"SUNK", "OWLE", "PAIR", "MYTH"};
    double cell = 14, left = (s - 4 * cell) / 2, top = (s - 4 * cell) / 2 + 2;
    // The found word runs down the diagonal: S, W, I, H.
    cairo_save(cr);
    cairo_translate(cr, left + 2 * cell, top + 2 * cell);
    cairo_rotate(cr, M_PI / 4);
    canvas::RoundedRect(cr, -cell * 2.6, -cell * 0.48, cell * 5.2, cell * 0.96, cell * 0.48);
    canvas::SetColor(cr, style::kSaffron, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        char letter[2] = {rows[r][c], 0};
        CentredText(cr, style::kTextBoldFont, 11, letter, 0, left + c * cell + cell / 2,
                    top + r * cell + cell - 3);
        canvas::SetColor(cr, r == c ? style::kInk : style::kTeal);
        cairo_fill(cr);
      }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600122, "main screen button: Word Search", Make);
