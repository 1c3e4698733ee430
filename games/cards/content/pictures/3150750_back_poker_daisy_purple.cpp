/*
 * Registers a poker-size back by passing PaintDaisyPurple and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintDaisyPurple);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150750, "Card back: Daisy (Purple), poker size", MakeBack);
