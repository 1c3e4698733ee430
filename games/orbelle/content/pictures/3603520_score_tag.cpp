// The plate under Orbelle's best-score tag, right of the menu bar.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  AddScreenCel(maker, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 496, 580, 302, 19, 9.5);
    canvas::SetColor(cr, Darker(kSlate, 0.35), 0.92);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, kBrass, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    StarPath(cr, 508, 589.5, 5, 2, 5);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603520, "Orbelle score tag plate", Make);
