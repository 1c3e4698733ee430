/*
 * Gives the house design a red palette and registers it at bridge size; PaintHouseDesign does all
 * the drawing, so changes there show here too.
 */
#include "games/cards/content/pictures/card_backs.h"

void cardart::PaintTavrinRed(cairo_t* cr, double w, double h) {
  PaintHouseDesign(cr, w, h,
                   {{0xB8, 0x34, 0x2C}, {0x7E, 0x1C, 0x1C}, {0xF6, 0xD6, 0xCC}, style::kSaffron});
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintTavrinRed);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150660, "Card back: Tavrin (Red)", MakeBack);
