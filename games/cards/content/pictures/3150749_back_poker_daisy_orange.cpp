/*
 * Registers a poker-size back by passing PaintDaisyOrange and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintDaisyOrange);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150749, "Card back: Daisy (Orange), poker size", MakeBack);
