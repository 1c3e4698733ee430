// The Medieval room: a castle hall with banners, torches and the gate's arch.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, hangart::MedievalRoom);
}

}  // namespace

VARARU_PICTURE_RECIPE(5183, "hangman medieval room", Make);
