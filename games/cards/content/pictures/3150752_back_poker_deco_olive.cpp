/*
 * Registers a poker-size back by passing PaintDecoOlive and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintDecoOlive);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150752, "Card back: Deco (Olive), poker size", MakeBack);
