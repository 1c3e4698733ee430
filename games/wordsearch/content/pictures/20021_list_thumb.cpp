// Word Search: the word list's thumb.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  CelOptions options;
  options.xOffset = 620;
  dialogart::MakeThumb(maker, 14, 24, options);
}

}  // namespace

VARARU_PICTURE_RECIPE(20021, "Word Search: the word list's thumb.", Make);
