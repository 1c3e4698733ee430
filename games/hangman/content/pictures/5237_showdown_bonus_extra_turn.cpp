// Showdown's extra turn marker over its letter button.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::ShowdownBonusMarker(maker, style::kTealLight, "+");
}

}  // namespace

VARARU_PICTURE_RECIPE(5237, "hangman showdown bonus extra turn", Make);
