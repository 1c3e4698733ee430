// Medieval's next-puzzle button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kMedieval, "Next Puzzle", 0, 0, 334, 530);
}

}  // namespace

VARARU_PICTURE_RECIPE(5179, "hangman medieval next puzzle", Make);
