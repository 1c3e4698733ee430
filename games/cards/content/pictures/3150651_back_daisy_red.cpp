/*
 * Paints the shared daisy pattern on a red gradient through PaintDaisies and makes it picture
 * 3150651.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintDaisyRed(cairo_t* cr, double w, double h) {
  PaintDaisies(cr, w, h, {{0xD4, 0x4E, 0x42}, {0xA2, 0x2A, 0x2A}});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintDaisyRed);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150651, "Card back: Daisy (Red)", MakeBack);
