/*
 * Makes picture 3150160, the kBridge stacked-index sheet with the last option switched on.
 */
#include "games/cards/content/pictures/card_faces.h"

namespace {

void MakeFronts(PictureMaker& maker) {
  cardart::MakeFrontSheet(maker, {cardart::kBridge, cardart::IndexStyle::kStacked, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3150160, "Card fronts: Solitaire", MakeFronts);
