/*
 * Paints the shared daisy pattern on an orange gradient through PaintDaisies and makes it picture
 * 3150649.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintDaisyOrange(cairo_t* cr, double w, double h) {
  PaintDaisies(cr, w, h, {{0xF0, 0x9A, 0x45}, {0xD0, 0x6A, 0x22}});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintDaisyOrange);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150649, "Card back: Daisy (Orange)", MakeBack);
