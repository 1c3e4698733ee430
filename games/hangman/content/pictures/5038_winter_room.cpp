// The Winter room: a snowy village, its pines and the icy board.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, hangart::WinterRoom);
}

}  // namespace

VARARU_PICTURE_RECIPE(5038, "hangman winter room", Make);
