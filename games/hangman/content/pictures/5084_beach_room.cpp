// The Beach room: sky, sea, sand, palms and the driftwood board.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, hangart::BeachRoom);
}

}  // namespace

VARARU_PICTURE_RECIPE(5084, "hangman beach room", Make);
