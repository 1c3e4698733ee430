/*
 * Makes a one-cel back by passing PaintTrojan to the frame code the designs share.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintTrojan);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150770, "Card back: Trojan, poker size", MakeBack);
