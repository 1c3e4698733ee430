// Word Search: the stroke around the selection being dragged.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  wsart::MakeLinePieces(maker, style::kCoral, 0.8);
}

}  // namespace

VARARU_PICTURE_RECIPE(20008, "Word Search: the stroke around the selection being dragged.", Make);
