// Winter's turn marker.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Leaves the cels to the shared turn-marker painter; only the theme is chosen here.
void Make(PictureMaker& maker) {
  hangart::TurnMarker(maker, hangart::kWinter);
}

}  // namespace

VARARU_PICTURE_RECIPE(5155, "hangman winter turn marker", Make);
