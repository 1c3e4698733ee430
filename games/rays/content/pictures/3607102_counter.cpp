// The frame of the rays-fired number.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(24, 28, [](cairo_t* cr) {
    // The half-pixel inset puts the rim's centre line at 0.5 and 23.5 across, so its width of 1
    // fills the cel's outermost pixels exactly.
    canvas::RoundedRect(cr, 0.5, 0.5, 23, 27, 4);
    canvas::SetColor(cr, style::kNightBottom);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kTealLight, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607102, "Rays counter frame", Make);
