/*
 * Stacks stripes down the card until the height is used up, wide ones carrying a white zigzag, and
 * registers the back at bridge size.
 */
#include "games/cards/content/pictures/card_backs.h"

// Serape stripes in bright colours with woven zigzags.
void cardart::PaintFiesta(cairo_t* cr, double w, double h) {
  const style::Rgb colors[] = {{0xD6, 0x2E, 0x6A}, {0xF2, 0x8C, 0x28}, {0xF6, 0xD0, 0x3A},
                               {0x2E, 0xA6, 0x9A}, {0x3A, 0x5E, 0xB8}, {0x6A, 0xB0, 0x3E}};
  double y = 0;
  for (int band = 0; y < h; ++band) {
    // Six colours and two heights alternate evenly, so the 9-high stripes take only colours 0, 2
    // and 4.
    double height = band % 2 ? 4 : 9;
    cairo_rectangle(cr, 0, y, w, height);
    canvas::SetColor(cr, colors[band % 6]);
    cairo_fill(cr);
    if (height > 5) {
      cairo_move_to(cr, 0, y + height / 2);
      // Points swing between y + 7 and y + 2; the loop runs to w + 4 so that the line passes the
      // right edge.
      for (double x = 0; x <= w + 4; x += 4)
        cairo_line_to(cr, x, y + (int(x / 4) % 2 ? 2 : height - 2));
      canvas::SetColor(cr, kCardWhite, 0.85);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
    }
    y += height;
  }
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintFiesta);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150657, "Card back: Fiesta", MakeBack);
