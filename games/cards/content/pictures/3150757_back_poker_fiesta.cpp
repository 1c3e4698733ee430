/*
 * Registers the poker-size striped back, sharing PaintFiesta with the bridge-size one.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintFiesta);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150757, "Card back: Fiesta, poker size", MakeBack);
