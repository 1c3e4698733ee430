// Medieval's board letters in the order of the board's character codes.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterSheet(maker, hangart::kMedieval);
}

}  // namespace

VARARU_PICTURE_RECIPE(5180, "hangman medieval board letters", Make);
