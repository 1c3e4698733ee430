/*
 * Registers a poker-size back by passing PaintCubistCafe and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintCubistCafe);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150746, "Card back: Cubist Cafe, poker size", MakeBack);
