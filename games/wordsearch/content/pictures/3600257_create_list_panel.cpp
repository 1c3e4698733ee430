// Word Search: the panel of the create-list dialog.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  dialogart::MakePanel(maker, 600, 430);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600257, "Word Search: the panel of the create-list dialog.", Make);
