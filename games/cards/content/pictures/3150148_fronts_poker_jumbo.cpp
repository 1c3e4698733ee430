/*
 * Makes picture 3150148, the jumbo-index front sheet in the kPoker format instead of kBridge.
 */
#include "games/cards/content/pictures/card_faces.h"

namespace {

void MakeFronts(PictureMaker& maker) {
  cardart::MakeFrontSheet(maker, {cardart::kPoker, cardart::IndexStyle::kJumbo, false});
}

}  // namespace

VARARU_PICTURE_RECIPE(3150148, "Card fronts: Poker, jumbo index", MakeFronts);
