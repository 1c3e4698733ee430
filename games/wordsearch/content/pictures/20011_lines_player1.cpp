// Word Search: the stroke around a word the second player found.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  wsart::MakeLinePieces(maker, wsart::kPlayer1, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(20011, "Word Search: the stroke around a word the second player found.",
                      Make);
