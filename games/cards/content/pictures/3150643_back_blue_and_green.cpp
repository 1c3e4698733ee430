/*
 * Paints the tartan back from translucent bands and thin lines, and makes it picture 3150643.
 */
#include "games/cards/content/pictures/card_backs.h"

// A tartan of green bands over blue.
void cardart::PaintBlueAndGreen(cairo_t* cr, double w, double h) {
  const style::Rgb blue{0x1E, 0x4E, 0x8C}, green{0x2E, 0x8B, 0x57}, light{0xCF, 0xE8, 0xD8};
  Fill(cr, w, h, blue);
  // Upright bands are filled first and level ones second. As separate fills they add up where they
  // cross: 0.55 green over 0.55 green covers about 0.80 of the blue.
  for (int pass = 0; pass < 2; ++pass) {
    double length = pass ? h : w;
    for (double k = 3; k < length; k += 14) {
      if (pass)
        cairo_rectangle(cr, 0, k, w, 7);
      else
        cairo_rectangle(cr, k, 0, 7, h);
    }
    canvas::SetColor(cr, green, 0.55);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 0.8);
  canvas::SetColor(cr, light, 0.8);
  // Bands start at 3 and are 7 wide, so 6.5 is the middle of the first one.
  for (double k = 6.5; k < w; k += 14) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k, h);
  }
  for (double k = 6.5; k < h; k += 14) {
    cairo_move_to(cr, 0, k);
    cairo_line_to(cr, w, k);
  }
  cairo_stroke(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintBlueAndGreen);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150643, "Card back: Blue and Green", MakeBack);
