// Showdown's chance to solve marker over its letter button.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::ShowdownBonusMarker(maker, style::kSaffron, "?");
}

}  // namespace

VARARU_PICTURE_RECIPE(5238, "hangman showdown bonus chance to solve", Make);
