// Medieval's new-game button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kMedieval, "New Game", 0, 0, 334, 530);
}

}  // namespace

VARARU_PICTURE_RECIPE(5212, "hangman medieval new game", Make);
