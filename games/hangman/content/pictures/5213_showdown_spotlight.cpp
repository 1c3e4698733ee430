// The spotlight that finds the Showdown seat on turn.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Paints one translucent glow that fades from white through saffron to nothing at radius 78.
void Make(PictureMaker& maker) {
  maker.AddCel(140, 160, [](cairo_t* cr) {
    cairo_pattern_t* light = cairo_pattern_create_radial(70, 60, 10, 70, 60, 78);
    canvas::AddStop(light, 0, style::kWhite, 0.32);
    canvas::AddStop(light, 0.6, style::kSaffron, 0.14);
    // The zero alpha also keeps the corners clear, because cairo extends a gradient's last stop
    // outward and the paint covers the whole cel.
    canvas::AddStop(light, 1, style::kSaffron, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5213, "hangman showdown spotlight", Make);
