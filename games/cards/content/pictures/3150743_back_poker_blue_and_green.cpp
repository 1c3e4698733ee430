/*
 * Registers a poker-size back, with PaintBlueAndGreen as the painter passed to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintBlueAndGreen);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150743, "Card back: Blue and Green, poker size", MakeBack);
