// The Western room: a dusty street between saloon fronts under the mesas.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, hangart::WesternRoom);
}

}  // namespace

VARARU_PICTURE_RECIPE(5075, "hangman western room", Make);
