// Showdown's letter buttons, four cels for each letter.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::ShowdownLetters(maker);
}

}  // namespace

VARARU_PICTURE_RECIPE(5160, "hangman showdown letters", Make);
