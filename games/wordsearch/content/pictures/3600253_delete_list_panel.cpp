// Word Search: the panel of the delete-list dialog.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  dialogart::MakePanel(maker, 335, 430);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600253, "Word Search: the panel of the delete-list dialog.", Make);
