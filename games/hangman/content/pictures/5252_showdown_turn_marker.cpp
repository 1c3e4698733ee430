// Showdown's turn marker: a glowing frame round the podium.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::TurnMarker(maker, hangart::kShowdown);
}

}  // namespace

VARARU_PICTURE_RECIPE(5252, "hangman showdown turn marker", Make);
