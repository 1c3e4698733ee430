// A drop list (the statistics dialog's list of games, the settings pages' drop lists), in four
// states: normal, pressed, disabled, highlighted.

#include "tools/pictures/dialog_art.h"

namespace {

// As wide as the narrowest menu picture, which the dropped list takes, so that it hangs flush.
constexpr int kWidth = 140;
constexpr int kHeight = 22;
constexpr int kArrowWidth = 20;

void Make(PictureMaker& maker) {
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(kWidth, kHeight, [state](cairo_t* cr) {
      const bool disabled = state == 2, highlighted = state == 3, pressed = state == 1;
      // The field: an opaque well, where the engine writes the chosen game's name.
      canvas::RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 4);
      canvas::SetColor(cr, disabled ? style::kPaper : dialogart::kWell);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, highlighted ? style::kTealLight
                           : disabled  ? style::kEtched
                                       : style::kFrame);
      cairo_set_line_width(cr, highlighted ? 2 : 1);
      cairo_stroke(cr);
      // The arrow's button at the right end.
      const double left = kWidth - kArrowWidth - 2;
      canvas::RoundedRect(cr, left, 2, kArrowWidth, kHeight - 4, 3);
      canvas::SetColor(cr, dialogart::StateColor(state));
      cairo_fill(cr);
      const double cx = left + kArrowWidth / 2.0, cy = kHeight / 2.0 + (pressed ? 1 : 0);
      cairo_move_to(cr, cx - 5, cy - 2.5);
      cairo_line_to(cr, cx + 5, cy - 2.5);
      cairo_line_to(cr, cx, cy + 3);
      cairo_close_path(cr);
      canvas::SetColor(cr, disabled ? style::kPaperShade : style::kWhite);
      cairo_fill(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3300209, "drop list, normal, pressed, disabled and highlighted", Make);
