// Winter's name plaque.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Leaves the drawing to the shared plaque painter, passing Winter's theme with 178 and 76.
void Make(PictureMaker& maker) {
  hangart::Plaque(maker, hangart::kWinter, 178, 76);
}

}  // namespace

VARARU_PICTURE_RECIPE(5152, "hangman winter plaque", Make);
