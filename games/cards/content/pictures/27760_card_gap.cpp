/*
 * Makes picture 27760, the gap mark, in the kBridge card format.
 */
#include "games/cards/content/pictures/card_marks.h"

namespace {

void Make(PictureMaker& maker) {
  cardart::MakeGap(maker, cardart::kBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(27760, "Gap of a card taken out", Make);
