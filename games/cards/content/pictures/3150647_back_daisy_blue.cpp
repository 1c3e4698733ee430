/*
 * Paints rows of daisies over a gradient and makes the blue version picture 3150647; the other
 * daisy backs call PaintDaisies with their own ground colours.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintDaisies(cairo_t* cr, double w, double h, const DaisyField& colors) {
  VerticalGradient(cr, w, h, colors.ground, colors.groundDark);
  const style::Rgb heart{0xF2, 0xB8, 0x30};
  ForEachCell(w, h, w / 3, h / 5, true, [&](double x, double y, int column, int row) {
    // Column 1, row 2 sums to 3 and gets the larger flower, 7.5; column 1, row 1 gets 6.
    double r = (column + row) % 3 == 0 ? 7.5 : 6;
    Daisy(cr, x, y, r, kCardWhite, heart);
  });
}

void cardart::PaintDaisyBlue(cairo_t* cr, double w, double h) {
  PaintDaisies(cr, w, h, {{0x4C, 0x7F, 0xC4}, {0x2E, 0x55, 0x98}});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintDaisyBlue);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150647, "Card back: Daisy (Blue)", MakeBack);
