// Beach's turn marker.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

// Passes Beach's theme to the same painter that draws the other themes' turn markers.
void Make(PictureMaker& maker) {
  hangart::TurnMarker(maker, hangart::kBeach);
}

}  // namespace

VARARU_PICTURE_RECIPE(5175, "hangman beach turn marker", Make);
