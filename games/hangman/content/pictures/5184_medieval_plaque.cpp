// Medieval's name plaque.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Uses the same plaque painter as Winter, with Medieval's theme and 114 and 68.
void Make(PictureMaker& maker) {
  hangart::Plaque(maker, hangart::kMedieval, 114, 68);
}

}  // namespace

VARARU_PICTURE_RECIPE(5184, "hangman medieval plaque", Make);
