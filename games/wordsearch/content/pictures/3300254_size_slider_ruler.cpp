// Word Search options: the groove of the grid's size sliders.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

// A tick for each size from 5 to 21.
void Make(PictureMaker& maker) {
  dialogart::MakeSliderRuler(maker, 104, 17, 5.5, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300254, "Word Search options: the groove of the grid's size sliders.", Make);
