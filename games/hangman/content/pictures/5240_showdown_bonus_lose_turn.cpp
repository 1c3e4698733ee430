// Showdown's lose turn marker over its letter button.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::ShowdownBonusMarker(maker, style::kCoral, "x");
}

}  // namespace

VARARU_PICTURE_RECIPE(5240, "hangman showdown bonus lose turn", Make);
