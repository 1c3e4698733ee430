/*
 * Registers a poker-size back painted by PaintBridge; the card size is still kPoker.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150744, "Card back: Bridge, poker size", MakeBack);
