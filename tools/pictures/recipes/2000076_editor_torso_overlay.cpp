// Face editor: over and under a torso's thumbnail.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(98, 82, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, 96, 80, 6);
    canvas::SetColor(cr, style::kFrame, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  maker.AddCel(98, 82, [](cairo_t* cr) {
    // Centred across the width but 9 pixels below mid-height, so the bottom edge cuts the glow.
    cairo_pattern_t* glow = cairo_pattern_create_radial(49, 50, 4, 49, 50, 48);
    canvas::AddStop(glow, 0.0, style::kWhite, 0.9);
    canvas::AddStop(glow, 1.0, style::kPaperShade, 0.0);
    cairo_set_source(cr, glow);
    // Paint covers the whole cel, yet the corners stay clear: past radius 48 a cairo gradient
    // repeats its last stop, which has zero alpha.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2000076, "Face editor: over and under a torso's thumbnail.", Make);
