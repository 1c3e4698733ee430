// Word lists: a well of four rows.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  dialogart::MakeListWell(maker, 96);
}

}  // namespace

VARARU_PICTURE_RECIPE(3300256, "Word lists: a well of four rows.", Make);
