// The solve dialog's cursor.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(22, 34, [](cairo_t* cr) {
    // The inset of 1.5 is half the line width, so the frame's outer edge just meets the cel's
    // border.
    canvas::RoundedRect(cr, 1.5, 1.5, 19, 31, 4);
    hangart::Stroke(cr, style::kCoral, 3);
    cairo_rectangle(cr, 5, 28, 12, 3);
    hangart::Fill(cr, style::kCoral);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5247, "hangman showdown cursor", Make);
