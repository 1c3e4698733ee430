// Showdown's board letters, also the solve dialog's typed letters.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterSheet(maker, hangart::kShowdown);
}

}  // namespace

VARARU_PICTURE_RECIPE(5158, "hangman showdown board letters", Make);
