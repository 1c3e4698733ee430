// Beach's next-puzzle button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kBeach, "Next Puzzle", 150, 88, 150, 88);
}

}  // namespace

VARARU_PICTURE_RECIPE(5176, "hangman beach next puzzle", Make);
