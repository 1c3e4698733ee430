/*
 * Draws one cel in which PaintNorthwestNative gets a 64 x 92 panel, 72 x 100 less borders.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintNorthwestNative);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150765, "Card back: Northwest Native, poker size", MakeBack);
