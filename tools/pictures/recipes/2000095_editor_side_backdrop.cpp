// Face editor: the backdrop of the side choice.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(
      editorart::kWidth, editorart::kHeight,
      [](cairo_t* cr) {
        // The half-pixel origin with whole sizes puts each straight side of the 1-wide stroke on
        // one pixel row or column: the left one covers x 500 to 501.
        canvas::RoundedRect(cr, 500.5, 278.5, 130, 96, 8);
        canvas::SetColor(cr, style::kPaperShade);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, style::kEtched);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      },
      editorart::kPlaced);
}

}  // namespace

VARARU_PICTURE_RECIPE(2000095, "Face editor: the backdrop of the side choice.", Make);
