// The ground behind a seated player's face in the game rooms, with a saffron rim: lit for the
// player on turn (cel 0), at rest (cel 1).

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  for (int rest = 0; rest < 2; ++rest) {
    maker.AddCel(100, 84, [rest](cairo_t* cr) {
      canvas::RoundedRect(cr, 1.5, 1.5, 97, 81, style::kPanelRadius);
      canvas::SetVerticalGradient(cr, 84, style::kPaper, style::kPaperShade);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, rest ? style::kFrame : style::kSaffron);
      cairo_set_line_width(cr, rest ? style::kPanelFrameWidth : 3);
      cairo_stroke(cr);
      if (rest) return;
      canvas::RoundedRect(cr, 5, 5, 90, 74, style::kPanelRadius - 3);
      canvas::SetColor(cr, style::kSaffron, 0.45);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3600011, "face ground with a saffron rim", Make);
