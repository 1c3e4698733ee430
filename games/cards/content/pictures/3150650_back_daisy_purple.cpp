/*
 * Paints the shared daisy pattern on a purple gradient through PaintDaisies and makes it picture
 * 3150650.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintDaisyPurple(cairo_t* cr, double w, double h) {
  PaintDaisies(cr, w, h, {{0x8E, 0x62, 0xB8}, {0x5E, 0x3A, 0x8A}});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintDaisyPurple);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150650, "Card back: Daisy (Purple)", MakeBack);
