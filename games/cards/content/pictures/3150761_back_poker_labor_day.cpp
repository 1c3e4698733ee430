/*
 * Paints the Labor Day design into a single cel, inside the shared 4-pixel white border.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintLaborDay);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150761, "Card back: Labor Day, poker size", MakeBack);
