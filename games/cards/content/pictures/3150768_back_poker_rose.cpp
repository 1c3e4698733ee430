/*
 * Draws the Rose back as one cel; the frame restores cairo's state after PaintRose.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintRose);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150768, "Card back: Rose, poker size", MakeBack);
