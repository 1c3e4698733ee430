/*
 * Paints the shared daisy pattern on a green gradient through PaintDaisies and makes it picture
 * 3150648.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintDaisyGreen(cairo_t* cr, double w, double h) {
  PaintDaisies(cr, w, h, {{0x5C, 0xA8, 0x5A}, {0x32, 0x78, 0x3C}});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintDaisyGreen);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150648, "Card back: Daisy (Green)", MakeBack);
