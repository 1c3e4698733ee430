// Showdown's podium with its name, round and total slots.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::Plaque(maker, hangart::kShowdown, 130, 116);
}

}  // namespace

VARARU_PICTURE_RECIPE(5231, "hangman showdown plaque", Make);
