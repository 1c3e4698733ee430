// The ground behind a seated player's face in the game rooms, shared by its two rim colours.
#pragma once

#include "tools/pictures/shellparts.h"

namespace faceframe {

// Paper with a rim of the seat's colour, lit for the player on turn (cel 0), at rest (cel 1).
inline void Make(PictureMaker& maker, style::Rgb rim) {
  for (int rest = 0; rest < 2; ++rest) {
    maker.AddCel(100, 84, [rest, rim](cairo_t* cr) {
      canvas::RoundedRect(cr, 1.5, 1.5, 97, 81, style::kPanelRadius);
      canvas::SetVerticalGradient(cr, 84, style::kPaper, style::kPaperShade);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, rest ? style::kFrame : rim);
      cairo_set_line_width(cr, rest ? style::kPanelFrameWidth : 3);
      cairo_stroke(cr);
      if (rest) return;
      canvas::RoundedRect(cr, 5, 5, 90, 74, style::kPanelRadius - 3);
      canvas::SetColor(cr, rim, 0.45);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    });
  }
}

}  // namespace faceframe
