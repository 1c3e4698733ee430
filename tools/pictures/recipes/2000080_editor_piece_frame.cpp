// Face editor: a piece's frame; cels 0-3 by colour set, 4-7 chosen, 8-11 highlighted.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  // The kind must stay the outer loop, since the cel is kind * 4 + set: kind 2, set 1 is cel 9.
  for (int kind = 0; kind < 3; ++kind)
    for (int set = 0; set < 4; ++set)
      maker.AddCel(editorart::kSlotWidth, editorart::kSlotHeight, [=](cairo_t* cr) {
        // Half the line width chosen below: cairo centres a stroke on its path, so a smaller inset
        // would clip its outer side.
        const double inset = kind == 1 ? 2 : 1.5;
        canvas::RoundedRect(cr, inset, inset, editorart::kSlotWidth - 2 * inset,
                            editorart::kSlotHeight - 2 * inset, 6);
        const style::Rgb edge =
            kind == 1 ? style::kTeal : (kind == 2 ? style::kSaffron : editorart::kTones[set]);
        canvas::SetColor(cr, edge);
        cairo_set_line_width(cr, kind == 1 ? 4 : 3);
        cairo_stroke(cr);
      });
}

}  // namespace

VARARU_PICTURE_RECIPE(
    2000080, "Face editor: a piece's frame; cels 0-3 by colour set, 4-7 chosen, 8-11 highlighted.",
    Make);
