/*
 * Draws one cel with PaintUmbrellas, which receives the panel's size, not the card's.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintUmbrellas);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150771, "Card back: Umbrellas, poker size", MakeBack);
