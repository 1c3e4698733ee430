// Bowling's turn marker: a saffron ring around the score sheet of the bowler whose turn it is,
// open in the middle so the sheet's marks show through. While several bowl, it blinks.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kWidth = 329, kHeight = 50;

void PaintMarker(cairo_t* cr) {
  canvas::RoundedRect(cr, 1.5, 1.5, kWidth - 3, kHeight - 3, 6);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, PaintMarker);
}

}  // namespace

VARARU_PICTURE_RECIPE(2526, "Solitaire: Bowling's turn marker", Make);
