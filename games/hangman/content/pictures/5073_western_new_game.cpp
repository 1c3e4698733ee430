// Western's new-game button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kWestern, "New Game", 151, 120, 151, 120);
}

}  // namespace

VARARU_PICTURE_RECIPE(5073, "hangman western new game", Make);
