/*
 * Has PaintRadioWaves fill the rounded panel of one poker-size cel; overshoot is clipped away.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kPoker, cardart::PaintRadioWaves);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150767, "Card back: Radio Waves, poker size", MakeBack);
