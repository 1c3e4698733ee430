// Western's name plaque.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Draws the plaque through the helper that Beach's plaque also uses, passing Western's theme.
void Make(PictureMaker& maker) {
  hangart::Plaque(maker, hangart::kWestern, 112, 58);
}

}  // namespace

VARARU_PICTURE_RECIPE(5076, "hangman western plaque", Make);
