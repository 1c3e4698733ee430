// The green light that now and then runs up the edge of Orbelle's rack.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  maker.AddCel(8, 30, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 0.5, 0.5, 7, 29, 3.5);
    cairo_pattern_t* streak = cairo_pattern_create_linear(0, 0, 0, 30);
    canvas::AddStop(streak, 0.0, kSignalGreen, 1.0);
    canvas::AddStop(streak, 0.35, kSignalGreen, 0.6);
    canvas::AddStop(streak, 1.0, kSignalGreen, 0.0);
    cairo_set_source(cr, streak);
    cairo_fill(cr);
    cairo_pattern_destroy(streak);
    canvas::RoundedRect(cr, 2.5, 1, 3, 14, 1.5);
    canvas::SetColor(cr, style::kWhite, 0.85);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603011, "Orbelle green light", Make);
