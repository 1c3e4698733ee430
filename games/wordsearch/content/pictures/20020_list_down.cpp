// Word Search: the word list's down arrow, four states.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  // The list places it 500 pixels left of and 32 above itself; the cel brings it to the track.
  CelOptions options;
  options.xOffset = 620;
  options.yOffset = 384;
  dialogart::MakeArrowButton(maker, 14, 90, options);
}

}  // namespace

VARARU_PICTURE_RECIPE(20020, "Word Search: the word list's down arrow, four states.", Make);
