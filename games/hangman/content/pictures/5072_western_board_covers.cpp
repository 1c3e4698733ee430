// Western's board covers in four variants.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::CoverSheet(maker, hangart::kWestern);
}

}  // namespace

VARARU_PICTURE_RECIPE(5072, "hangman western board covers", Make);
