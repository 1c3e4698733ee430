/*
 * Paints a sunburst, a triple frame and a central diamond, and makes the result picture 3150653.
 */
#include "games/cards/content/pictures/card_backs.h"

// A yellow sunburst on black in a stepped deco frame.
void cardart::PaintDecoYellowBlack(cairo_t* cr, double w, double h) {
  const style::Rgb yellow{0xF5, 0xC5, 0x1E}, black{0x1A, 0x1A, 0x1E};
  Fill(cr, w, h, black);
  double cx = w / 2, cy = h / 2;
  SunburstPath(cr, cx, cy, h, 24);
  canvas::SetColor(cr, yellow, 0.85);
  cairo_fill(cr);
  for (int step = 0; step < 3; ++step) {
    double inset = 3 + step * 4;
    cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    canvas::SetColor(cr, step % 2 ? yellow : black);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  DiamondAt(cr, cx, cy, w * 0.2, w * 0.28);
  canvas::SetColor(cr, black);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, yellow);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  DiamondAt(cr, cx, cy, w * 0.08, w * 0.12);
  // The inner diamond is filled with the yellow still set from the outline.
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintDecoYellowBlack);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150653, "Card back: Deco (Yellow and Black)", MakeBack);
