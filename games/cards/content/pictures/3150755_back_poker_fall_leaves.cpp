/*
 * Registers the poker-size leaf back, sharing PaintFallLeaves with the bridge-size one.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintFallLeaves);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150755, "Card back: Fall Leaves, poker size", MakeBack);
