// The lamps of Orbelle's re-racks left: cel n lights n + 1 of the eight.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Adds eight screen cels that differ in how many lamps of one row are lit; unlit lamps are still
// drawn, as dark discs, so the row keeps its shape.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 8; ++cel) {
    AddScreenCel(maker, [cel](cairo_t* cr) {
      for (int lamp = 0; lamp < 8; ++lamp) {
        // The last lamp's centre lies 8 + 7 * 15.4 = 115.8 from the box's left edge.
        const double x = kButtonBox.x + 8 + lamp * 15.4, y = kCounterY;
        cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
        canvas::SetColor(cr, Darker(kSlate, 0.55));
        cairo_fill(cr);
        // Cel 0 lights lamp 0 alone and cel 7 the whole row; no cel shows the row fully dark.
        if (lamp <= cel) {
          Glow(cr, x, y, 8, style::kSaffron, 0.7);
          cairo_arc(cr, x, y, 3.6, 0, 2 * M_PI);
          cairo_pattern_t* lit = cairo_pattern_create_radial(x - 1, y - 1, 0.3, x, y, 3.8);
          canvas::AddStop(lit, 0.0, style::kWhite);
          canvas::AddStop(lit, 1.0, style::kSaffron);
          cairo_set_source(cr, lit);
          cairo_fill(cr);
          cairo_pattern_destroy(lit);
        } else {
          cairo_arc(cr, x, y, 3.6, 0, 2 * M_PI);
          canvas::SetColor(cr, Darker(style::kSaffron, 0.7));
          cairo_fill(cr);
        }
      }
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3603014, "Orbelle re-rack lamps", Make);
