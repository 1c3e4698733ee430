// Western's turn marker.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Supplies just Western's theme; the number and look of the cels come from TurnMarker.
void Make(PictureMaker& maker) {
  hangart::TurnMarker(maker, hangart::kWestern);
}

}  // namespace

VARARU_PICTURE_RECIPE(5178, "hangman western turn marker", Make);
