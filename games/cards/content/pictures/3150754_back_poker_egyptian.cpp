/*
 * Registers the poker-size Egyptian back, sharing PaintEgyptian with the bridge-size one.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintEgyptian);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150754, "Card back: Egyptian, poker size", MakeBack);
