// Face editor: the panel behind everything.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(editorart::kWidth, editorart::kHeight, [](cairo_t* cr) {
    shellparts::Panel(cr, editorart::kWidth, editorart::kHeight, 0);
    // The page row, the stage of the face and the file buttons' column.
    canvas::SetColor(cr, style::kEtched);
    cairo_rectangle(cr, 92, 208, 664, 1);
    cairo_rectangle(cr, 92, 264, 664, 1);
    cairo_rectangle(cr, 668, 250, 1, 330);
    cairo_fill(cr);
    canvas::RoundedRect(cr, 338.5, 360.5, 124, 100, 8);
    canvas::SetColor(cr, editorart::kWhiteStage);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kFrame);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2000017, "Face editor: the panel behind everything.", Make);
