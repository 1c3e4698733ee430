// Word Search: the stroke around a word the first player found.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  wsart::MakeLinePieces(maker, wsart::kPlayer0, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(20012, "Word Search: the stroke around a word the first player found.", Make);
