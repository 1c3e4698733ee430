/*
 * Paints the argyle pattern of the blue back through the shared PaintArgyle, with red colours, and
 * makes it picture 3150641.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintArgyleRed(cairo_t* cr, double w, double h) {
  PaintArgyle(cr, w, h,
              {{0x6E, 0x17, 0x1C}, {0xA8, 0x2E, 0x2E}, {0xD0, 0x55, 0x45}, {0xFA, 0xEA, 0xD6}});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintArgyleRed);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150641, "Card back: Argyle (Red)", MakeBack);
