// The main screen's Crosswords button: a corner of a crossword grid.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Walks a 4 x 4 letter table, filling the # squares with ink and drawing a framed letter in the
// others, for both cels of the button.
void Make(PictureMaker& maker) {
  MakeGameButton(maker, 0, 1, "Crosswords", Theme::kWords, [](cairo_t* cr, double s) {
    const char* grid[4] = {"CAT#", "A#OX", "RED#", "#ANT"};
    // With the icon's 76 units the margins are (76 - 60) / 2 = 8, so the grid spans 8 to 68.
    double cell = 15, left = (s - 4 * cell) / 2, top = (s - 4 * cell) / 2;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        double x = left + c * cell, y = top + r * cell;
        cairo_rectangle(cr, x, y, cell, cell);
        if (grid[r][c] == '#') {
          canvas::SetColor(cr, style::kInk);
          cairo_fill(cr);
          continue;
        }
        canvas::SetColor(cr, style::kWhite);
        // Keeps the square's path, which the frame's stroke still needs.
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, style::kFrame);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        char letter[2] = {grid[r][c], 0};
        CentredText(cr, style::kTextBoldFont, 10, letter, 0, x + cell / 2, y + cell - 3.5);
        canvas::SetColor(cr, r == 0 ? style::kCoral : style::kTeal);
        cairo_fill(cr);
      }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600102, "main screen button: Crosswords", Make);
