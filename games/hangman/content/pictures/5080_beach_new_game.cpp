// Beach's new-game button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kBeach, "New Game", 150, 88, 150, 88);
}

}  // namespace

VARARU_PICTURE_RECIPE(5080, "hangman beach new game", Make);
