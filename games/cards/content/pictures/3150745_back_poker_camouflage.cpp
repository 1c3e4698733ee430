/*
 * Registers a poker-size back by passing PaintCamouflage and kPoker to cardart::MakeBack.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintCamouflage);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150745, "Card back: Camouflage, poker size", MakeBack);
