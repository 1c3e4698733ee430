/*
 * Runs PaintVantoli with its origin at the panel's corner, 4 pixels inside the card.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintVantoli);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150764, "Card back: Vantoli, poker size", MakeBack);
