/*
 * Registers a poker-size back that cardart::MakeBack makes with the PaintArgyleRed painter.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintArgyleRed);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150741, "Card back: Argyle (Red), poker size", MakeBack);
