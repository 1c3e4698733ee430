/*
 * Paints opaque blobs that overlap in drawing order and makes the result picture 3150645.
 */
#include "games/cards/content/pictures/card_backs.h"

// Soft blobs of forest greens, brown and khaki.
void cardart::PaintCamouflage(cairo_t* cr, double w, double h) {
  Fill(cr, w, h, {0x7C, 0x80, 0x4A});
  const style::Rgb colors[] = {
      {0x4B, 0x5A, 0x2E}, {0x6B, 0x4A, 0x2E}, {0xB2, 0xA4, 0x6E}, {0x2F, 0x3A, 0x22}};
  Scatter scatter(7);
  for (int blob = 0; blob < 46; ++blob) {
    // Centres may lie up to 5 units outside the card, so blobs run over its edges.
    double x = scatter.Between(-5, w + 5), y = scatter.Between(-5, h + 5);
    double r = scatter.Between(4, 9);
    cairo_move_to(cr, x + r, y);
    for (int k = 1; k <= 6; ++k) {
      // Six curves of 60 degrees return to the starting point. Their ends lie at radius r, while
      // the doubled control point lies between 0.72 r and 1.56 r, so a side can dent inwards or
      // bulge out.
      double a = k * M_PI / 3, wobble = scatter.Between(0.6, 1.3);
      double mx = x + r * wobble * std::cos(a - M_PI / 6) * 1.2;
      double my = y + r * wobble * std::sin(a - M_PI / 6) * 1.2;
      cairo_curve_to(cr, mx, my, mx, my, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    canvas::SetColor(cr, colors[blob % 4]);
    cairo_fill(cr);
  }
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintCamouflage);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150645, "Card back: Camouflage", MakeBack);
