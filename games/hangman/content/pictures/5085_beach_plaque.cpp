// Beach's name plaque.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Draws the plaque through the helper that Western's plaque also uses, passing Beach's theme.
void Make(PictureMaker& maker) {
  hangart::Plaque(maker, hangart::kBeach, 116, 50);
}

}  // namespace

VARARU_PICTURE_RECIPE(5085, "hangman beach plaque", Make);
