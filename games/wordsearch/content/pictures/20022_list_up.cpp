// Word Search: the word list's up arrow, four states.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  CelOptions options;
  options.xOffset = 620;
  options.yOffset = 32;
  dialogart::MakeArrowButton(maker, 14, 270, options);
}

}  // namespace

VARARU_PICTURE_RECIPE(20022, "Word Search: the word list's up arrow, four states.", Make);
