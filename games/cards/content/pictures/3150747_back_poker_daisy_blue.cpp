/*
 * Registers a poker-size back by passing PaintDaisyBlue and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintDaisyBlue);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150747, "Card back: Daisy (Blue), poker size", MakeBack);
