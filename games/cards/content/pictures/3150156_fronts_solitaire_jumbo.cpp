/*
 * Makes picture 3150156, the kBridge jumbo-index sheet with the last option switched on.
 */
#include "games/cards/content/pictures/card_faces.h"

namespace {

void MakeFronts(PictureMaker& maker) {
  cardart::MakeFrontSheet(maker, {cardart::kBridge, cardart::IndexStyle::kJumbo, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3150156, "Card fronts: Solitaire, jumbo index", MakeFronts);
