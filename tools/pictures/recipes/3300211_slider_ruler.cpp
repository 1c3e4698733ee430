// The environment dialog's sliders: the groove the thumb runs in, under the label's strip, with a
// tick for each of the eleven steps.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  dialogart::MakeSliderRuler(maker, 222, 11, 20, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300211, "Environment: the slider's groove.", Make);
