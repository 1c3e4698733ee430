/*
 * Registers the card stack shadow at bridge size, made by cardart::MakeStackShadow.
 */
#include "games/cards/content/pictures/card_marks.h"

namespace {

void Make(PictureMaker& maker) {
  cardart::MakeStackShadow(maker, cardart::kBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150701, "Card stack shadow", Make);
