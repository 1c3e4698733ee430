// Word Search: the clock's pause and resume buttons, four states each.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  CelOptions options;
  options.xOffset = wsart::kClockButtonX;
  options.yOffset = wsart::kClockButtonY;
  for (bool resume : {false, true}) {
    for (int state = 0; state < 4; ++state) {
      maker.AddCel(
          wsart::kClockButtonSize, wsart::kClockButtonSize,
          [=](cairo_t* cr) {
            const double c = wsart::kClockButtonSize / 2.0, down = state == 1 ? 1 : 0;
            cairo_arc(cr, c, c + down, c - 1, 0, 2 * M_PI);
            canvas::SetColor(cr, dialogart::StateColor(state));
            cairo_fill(cr);
            canvas::SetColor(cr, state == 2 ? style::kPaperShade : style::kWhite);
            if (resume) {
              cairo_move_to(cr, c - 3, c - 5 + down);
              cairo_line_to(cr, c + 5, c + down);
              cairo_line_to(cr, c - 3, c + 5 + down);
              cairo_close_path(cr);
            } else {
              cairo_rectangle(cr, c - 4.5, c - 5 + down, 3, 10);
              cairo_rectangle(cr, c + 1.5, c - 5 + down, 3, 10);
            }
            cairo_fill(cr);
          },
          options);
    }
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(20007, "Word Search: the clock's pause and resume buttons, four states each.",
                      Make);
