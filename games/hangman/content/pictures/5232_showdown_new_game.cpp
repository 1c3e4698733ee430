// Showdown's new-game button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kShowdown, "New Game", 0, 0, 334, 436);
}

}  // namespace

VARARU_PICTURE_RECIPE(5232, "hangman showdown new game", Make);
