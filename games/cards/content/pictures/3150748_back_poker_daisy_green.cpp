/*
 * Registers a poker-size back by passing PaintDaisyGreen and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintDaisyGreen);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150748, "Card back: Daisy (Green), poker size", MakeBack);
