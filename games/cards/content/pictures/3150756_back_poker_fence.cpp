/*
 * Registers the poker-size fence back, sharing PaintFence with the bridge-size one.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintFence);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150756, "Card back: Fence, poker size", MakeBack);
