// Word Search: the clock's pause and resume buttons, four states each.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  CelOptions options;
  options.xOffset = wsart::kClockFrameX;
  options.yOffset = wsart::kClockButtonY;
  // The cel reaches from the frame's left edge to the button's right edge: 112 + 20 - 42 = 90
  // pixels.
  const int width = wsart::kClockButtonX + wsart::kClockButtonSize - wsart::kClockFrameX;
  // Pause takes cels 0 to 3 and resume 4 to 7, in state order.
  for (bool resume : {false, true}) {
    for (int state = 0; state < 4; ++state) {
      maker.AddCel(
          width, wsart::kClockButtonSize,
          [=](cairo_t* cr) {
            wsart::ClockFrame(cr);
            // State 1 shifts the drawing down one pixel. The radius is r - 1 = 9, so the pressed
            // disc spans 2 to 20 and still fits the 20-pixel height.
            const double r = wsart::kClockButtonSize / 2.0, down = state == 1 ? 1 : 0;
            // The button's centre within the cel: 112 - 42 + 10 = 80.
            const double cx = wsart::kClockButtonX - wsart::kClockFrameX + r;
            cairo_arc(cr, cx, r + down, r - 1, 0, 2 * M_PI);
            canvas::SetColor(cr, dialogart::StateColor(state));
            cairo_fill(cr);
            canvas::SetColor(cr, state == 2 ? style::kPaperShade : style::kWhite);
            if (resume) {
              cairo_move_to(cr, cx - 3, r - 5 + down);
              cairo_line_to(cr, cx + 5, r + down);
              cairo_line_to(cr, cx - 3, r + 5 + down);
              cairo_close_path(cr);
            } else {
              cairo_rectangle(cr, cx - 4.5, r - 5 + down, 3, 10);
              cairo_rectangle(cr, cx + 1.5, r - 5 + down, 3, 10);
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
