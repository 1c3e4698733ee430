/*
 * Pairs PaintOrmelais with the 72 x 100 card; the shared frame clips whatever it paints.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintOrmelais);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150762, "Card back: Ormelais, poker size", MakeBack);
