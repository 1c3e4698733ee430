/*
 * Makes picture 3150144, the card-front sheet in the kBridge format with the stacked index.
 */
#include "games/cards/content/pictures/card_faces.h"

namespace {

void MakeFronts(PictureMaker& maker) {
  cardart::MakeFrontSheet(maker, {cardart::kBridge, cardart::IndexStyle::kStacked, false});
}

}  // namespace

VARARU_PICTURE_RECIPE(3150144, "Card fronts: Bridge", MakeFronts);
