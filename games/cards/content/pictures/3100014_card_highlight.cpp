/*
 * Makes picture 3100014, the highlight for a card, in the kBridge format.
 */
#include "games/cards/content/pictures/card_marks.h"

namespace {

void Make(PictureMaker& maker) {
  cardart::MakeHighlight(maker, cardart::kBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(3100014, "Selected card highlight", Make);
