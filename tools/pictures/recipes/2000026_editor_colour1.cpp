// Face editor: colour set 1, four states, then four chosen.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  editorart::PlacedChoice(
      maker, 558, 420, 32, 32, [](cairo_t* cr, int w, int, bool chosen, int state) {
        cairo_arc(cr, w / 2.0, w / 2.0, w / 2.0 - 3, 0, 2 * M_PI);
        canvas::SetColor(cr, editorart::kTones[1], state == 2 ? 0.45 : 1.0);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr,
                         chosen ? style::kTeal : (state == 3 ? style::kSaffron : style::kFrame));
        cairo_set_line_width(cr, chosen ? 3 : 1.5);
        cairo_stroke(cr);
      });
}

}  // namespace

VARARU_PICTURE_RECIPE(2000026, "Face editor: colour set 1, four states, then four chosen.", Make);
