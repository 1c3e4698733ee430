/*
 * Draws the Planets back in one cel, blank white card first, then the clipped design.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintPlanets);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150766, "Card back: Planets, poker size", MakeBack);
