/*
 * Registers a poker-size back by passing PaintDaisyRed and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintDaisyRed);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150751, "Card back: Daisy (Red), poker size", MakeBack);
