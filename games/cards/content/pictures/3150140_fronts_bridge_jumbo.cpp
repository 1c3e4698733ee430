/*
 * Makes picture 3150140, the card-front sheet in the kBridge format with the jumbo index.
 */
#include "games/cards/content/pictures/card_faces.h"

namespace {

void MakeFronts(PictureMaker& maker) {
  cardart::MakeFrontSheet(maker, {cardart::kBridge, cardart::IndexStyle::kJumbo, false});
}

}  // namespace

VARARU_PICTURE_RECIPE(3150140, "Card fronts: Bridge, jumbo index", MakeFronts);
