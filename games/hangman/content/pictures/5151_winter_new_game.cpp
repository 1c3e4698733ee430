// Winter's new-game button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kWinter, "New Game", 147, 114, 255, 330);
}

}  // namespace

VARARU_PICTURE_RECIPE(5151, "hangman winter new game", Make);
