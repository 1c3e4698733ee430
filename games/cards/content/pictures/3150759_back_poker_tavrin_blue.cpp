/*
 * Registers the poker-size blue house design, sharing PaintTavrinBlue and its palette with the
 * bridge-size one.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintTavrinBlue);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150759, "Card back: Tavrin (Blue), poker size", MakeBack);
