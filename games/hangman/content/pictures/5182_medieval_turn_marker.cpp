// Medieval's turn marker.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Selects Medieval's theme for the shared turn-marker painter, which adds the cels itself.
void Make(PictureMaker& maker) {
  hangart::TurnMarker(maker, hangart::kMedieval);
}

}  // namespace

VARARU_PICTURE_RECIPE(5182, "hangman medieval turn marker", Make);
