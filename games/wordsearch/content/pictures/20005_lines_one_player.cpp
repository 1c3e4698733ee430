// Word Search: the stroke around a found word, one player.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  wsart::MakeLinePieces(maker, style::kTeal, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(20005, "Word Search: the stroke around a found word, one player.", Make);
