// The status panel of Rays, which says what to do next.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(230, 51, [](cairo_t* cr) {
    // The inset leaves room for the rim: 1.5 wide and centred on 1, it reaches from 0.25 to 1.75,
    // so the cel's border does not cut it.
    canvas::RoundedRect(cr, 1, 1, 228, 49, 10);
    canvas::SetVerticalGradient(cr, 51, kGlass, style::kNightBottom);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kTealLight, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The inner rim needs a path of its own, as cairo_stroke has cleared the outer one.
    canvas::RoundedRect(cr, 4, 4, 222, 43, 8);
    canvas::SetColor(cr, style::kWhite, 0.06);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607104, "Rays status panel", Make);
