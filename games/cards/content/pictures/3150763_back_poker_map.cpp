/*
 * Draws the Map back as one cel, the panel's edge line going over the design.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintMap);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150763, "Card back: Map, poker size", MakeBack);
