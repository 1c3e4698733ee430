/*
 * Paints stripes across a 64 x 92 panel, leaving the card's white border uncovered.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintStripes);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150769, "Card back: Stripes, poker size", MakeBack);
