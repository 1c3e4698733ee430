// The getting-started settings panel: a gear on a saffron disc.

#include "tools/pictures/shellparts.h"

namespace {

// Turns one rounded tooth through eight 45-degree steps about (44, 40), then fills the wheel and
// its hole over them.
void Make(PictureMaker& maker) {
  maker.AddCel(88, 80, [](cairo_t* cr) {
    shellparts::Emblem(cr, 44, 40, 36);
    constexpr int kTeeth = 8;
    canvas::SetColor(cr, style::kTeal);
    for (int i = 0; i < kTeeth; ++i) {
      double a = 2 * M_PI * i / kTeeth;
      cairo_save(cr);
      cairo_translate(cr, 44, 40);
      cairo_rotate(cr, a);
      canvas::RoundedRect(cr, -4, -25, 8, 10, 2);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    // The teeth reach inwards to 15, so a wheel of radius 17 covers their inner ends and joins the
    // gear.
    cairo_arc(cr, 44, 40, 17, 0, 2 * M_PI);
    cairo_fill(cr);
    canvas::SetColor(cr, style::kPaper);
    cairo_arc(cr, 44, 40, 7, 0, 2 * M_PI);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600248, "settings panel", Make);
