/*
 * Makes picture 3100066, the waste pile's outline, in the kBridge format.
 */
#include "games/cards/content/pictures/card_marks.h"

namespace {

void Make(PictureMaker& maker) {
  cardart::MakeOutline(maker, cardart::kBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(3100066, "Pile outline: waste", Make);
