// The rail on the left of Orbelle's board, which slides in at the start: a lamp for every row.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Paints the rail and its nine lamps into one screen cel. The rail starts at x = -20, so its
// rounded left corners fall off the screen and it seems to come out of the edge, ending at 46. The
// lamps take their heights from the board's own top and pitch, so each stays level with the middle
// of its row.
void Make(PictureMaker& maker) {
  AddScreenCel(maker, [](cairo_t* cr) {
    canvas::RoundedRect(cr, -20, 12, 66, 376, 12);
    cairo_pattern_t* rail = cairo_pattern_create_linear(0, 0, 46, 0);
    canvas::AddStop(rail, 0.0, Darker(kSlate, 0.2));
    canvas::AddStop(rail, 1.0, Lighter(kSlate, 0.1));
    cairo_set_source(cr, rail);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rail);
    canvas::SetColor(cr, style::kTealLight, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int row = 0; row < 9; ++row) {
      const double y = kBoardTop + kPitch * row + kCel / 2.0;
      cairo_arc(cr, 24, y, 6, 0, 2 * M_PI);
      canvas::SetColor(cr, Darker(kSlate, 0.5));
      cairo_fill(cr);
      Glow(cr, 24, y, 7, style::kTealLight, 0.5);
      cairo_arc(cr, 24, y, 3, 0, 2 * M_PI);
      canvas::SetColor(cr, Lighter(style::kTealLight, 0.4));
      cairo_fill(cr);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603024, "Orbelle board rail", Make);
