/*
 * Registers the poker-size flowerpot back, sharing PaintGardening with the bridge-size one.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintGardening);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150758, "Card back: Gardening, poker size", MakeBack);
