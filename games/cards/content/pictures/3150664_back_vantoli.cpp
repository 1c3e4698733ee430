/*
 * Tiles the card in rings of colour, sets a flower in the middle and registers the back at bridge
 * size.
 */
#include "games/cards/content/pictures/card_backs.h"

// A glass mosaic of small tiles round a rosette, in blues, teal and white.
void cardart::PaintVantoli(cairo_t* cr, double w, double h) {
  const style::Rgb grout{0xE8, 0xE2, 0xD4};
  const style::Rgb tiles[] = {{0x1F, 0x4E, 0x8C},
                              {0x2E, 0x7E, 0xB8},
                              {0x1F, 0x6F, 0x78},
                              {0x3F, 0xA7, 0xA3},
                              {0xF6, 0xF2, 0xEA}};
  Fill(cr, w, h, grout);
  double cx = w / 2, cy = h / 2;
  for (double y = 0.5; y < h; y += 4.5)
    for (double x = 0.5; x < w; x += 4.5) {
      // The + 2 measures from near the tile's middle. Dividing by w and h makes the rings follow
      // the card's shape: a tile halfway down the side edge has d near 0.5, so int(7) % 5 picks
      // colour 2.
      double d = std::hypot((x + 2 - cx) / w, (y + 2 - cy) / h * 0.7);
      int ring = int(d * 14) % 5;
      // Tiles 3.7 wide at a step of 4.5 leave 0.8 of grout.
      cairo_rectangle(cr, x, y, 3.7, 3.7);
      canvas::SetColor(cr, tiles[ring]);
      cairo_fill(cr);
    }
  for (int petal = 0; petal < 8; ++petal) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, petal * M_PI / 4);
    canvas::EllipsePath(cr, 0, -7, 3, 7);
    cairo_restore(cr);
    canvas::FillAndLine(cr, style::kSaffron, {0x1F, 0x4E, 0x8C}, 0.7);
  }
  // The disc covers the point where the eight petals meet.
  canvas::EllipsePath(cr, cx, cy, 3.5, 3.5);
  canvas::SetColor(cr, kCardRed);
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintVantoli);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150664, "Card back: Vantoli", MakeBack);
