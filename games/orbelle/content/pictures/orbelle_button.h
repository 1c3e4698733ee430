// The look of Orbelle's panel button in its four cels, lettered with what it does.
#pragma once

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace orbelleart {

// Teal, a 12% darker foot, a lighter top edge and a soft shadow; pressed lies one pixel lower
// without shadow; disabled loses most of its colour.
inline void MakePanelButton(PictureMaker& maker, const char* label) {
  for (int state = 0; state < 4; ++state) {
    AddScreenCel(maker, [=](cairo_t* cr) {
      const Box b = kButtonBox;
      const double dy = state == 1 ? 1 : 0;
      auto shape = [=](cairo_t* c) {
        canvas::RoundedRect(c, b.x + 1, b.y + 1 + dy, b.width - 2, b.height - 4,
                            style::kButtonRadius);
      };
      if (state != 1)
        canvas::SoftShadow(cr, kScreenWidth, kScreenHeight, style::kButtonShadow, shape);
      style::Rgb face = state == 3 ? style::kTealLight : style::kTeal;
      if (state == 2) face = Mix(style::kTeal, kSlate, 0.7);
      shape(cr);
      cairo_pattern_t* fill = cairo_pattern_create_linear(0, b.y, 0, b.Bottom());
      canvas::AddStop(fill, 0.0, face);
      canvas::AddStop(fill, 1.0, Darker(face, 0.12));
      cairo_set_source(cr, fill);
      cairo_fill(cr);
      cairo_pattern_destroy(fill);
      cairo_move_to(cr, b.x + 8, b.y + 2.5 + dy);
      cairo_line_to(cr, b.Right() - 8, b.y + 2.5 + dy);
      canvas::SetColor(cr, style::kWhite, state == 2 ? 0.15 : 0.4);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      CentredText(cr, label, style::kTextBoldFont, 14, b.CentreX(), b.y + 21 + dy);
      canvas::SetColor(cr, style::kWhite, state == 2 ? 0.5 : 1.0);
      cairo_fill(cr);
    });
  }
}

}  // namespace orbelleart
