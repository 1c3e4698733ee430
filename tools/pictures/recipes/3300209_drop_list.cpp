// A drop list: a paper field with a teal arrow box at its right, four states.

#include "tools/pictures/dialog_art.h"
#include "tools/pictures/shellparts.h"

namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 24;
constexpr int kArrowBox = 22;

void Make(PictureMaker& maker) {
  for (int state = 0; state < 4; ++state) {
    maker.AddCel(kWidth, kHeight, [=](cairo_t* cr) {
      const bool disabled = state == shellparts::kDisabled;
      canvas::RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 4);
      canvas::SetColor(cr, state == shellparts::kPressed ? style::kPaperShade : dialogart::kWell);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, state == shellparts::kHighlighted ? style::kSaffron
                           : disabled                        ? style::kEtched
                                                             : style::kFrame);
      cairo_set_line_width(cr, state == shellparts::kHighlighted ? 2 : 1);
      cairo_stroke(cr);
      const double boxX = kWidth - kArrowBox - 1;
      canvas::RoundedRect(cr, boxX, 1, kArrowBox, kHeight - 2, 3);
      canvas::SetColor(cr, dialogart::StateColor(state));
      cairo_fill(cr);
      const double cx = boxX + kArrowBox / 2.0, cy = kHeight / 2.0 + 1;
      cairo_move_to(cr, cx - 5, cy - 3);
      cairo_line_to(cr, cx + 5, cy - 3);
      cairo_line_to(cr, cx, cy + 3);
      cairo_close_path(cr);
      canvas::SetColor(cr, disabled ? style::kPaperShade : style::kWhite);
      cairo_fill(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3300209, "drop list", Make);
