// The stock's reset button, which turns the waste back into the stock; four states. The game
// places it where the empty stock lay, a little to the left and lower.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kWidth = 106, kHeight = 30;

void Make(PictureMaker& maker) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(
        kWidth + 8, kHeight + 8,
        [state](cairo_t* cr) { tableart::PaintButton(cr, 0, 0, kWidth, kHeight, "Reset", state); },
        CelOptions{});
}

}  // namespace

VARARU_PICTURE_RECIPE(1030, "Solitaire: stock reset button", Make);
