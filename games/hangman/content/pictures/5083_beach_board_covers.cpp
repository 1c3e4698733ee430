// Beach's board covers in four variants.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::CoverSheet(maker, hangart::kBeach);
}

}  // namespace

VARARU_PICTURE_RECIPE(5083, "hangman beach board covers", Make);
