// Medieval's board covers in four variants.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::CoverSheet(maker, hangart::kMedieval);
}

}  // namespace

VARARU_PICTURE_RECIPE(5221, "hangman medieval board covers", Make);
