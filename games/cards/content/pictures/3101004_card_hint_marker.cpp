/*
 * Makes picture 3101004, the marker for movable cards, in the kBridge format.
 */
#include "games/cards/content/pictures/card_marks.h"

namespace {

void Make(PictureMaker& maker) {
  cardart::MakeHintMarker(maker, cardart::kBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(3101004, "Movable card marker", Make);
