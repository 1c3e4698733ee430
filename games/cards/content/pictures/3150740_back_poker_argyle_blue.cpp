/*
 * Registers a poker-size back by handing PaintArgyleBlue and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintArgyleBlue);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150740, "Card back: Argyle (Blue), poker size", MakeBack);
