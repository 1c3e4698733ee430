/*
 * Registers a poker-size back, with PaintBlueAndGold as the painter passed to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintBlueAndGold);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150742, "Card back: Blue and Gold, poker size", MakeBack);
