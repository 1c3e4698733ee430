/*
 * Draws one 72 x 100 cel whose 64 x 92 inner panel is painted by PaintTavrinRed.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintTavrinRed);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150760, "Card back: Tavrin (Red), poker size", MakeBack);
