/*
 * Registers a poker-size back by passing PaintDecoYellowBlack and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintDecoYellowBlack);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150753, "Card back: Deco (Yellow and Black), poker size", MakeBack);
