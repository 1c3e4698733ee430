// Winter's board covers in four variants.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::CoverSheet(maker, hangart::kWinter);
}

}  // namespace

VARARU_PICTURE_RECIPE(5153, "hangman winter board covers", Make);
