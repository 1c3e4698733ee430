// Showdown's secret letter marker over its letter button.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::ShowdownBonusMarker(maker, hangart::kStageMagenta, "*");
}

}  // namespace

VARARU_PICTURE_RECIPE(5239, "hangman showdown bonus secret letter", Make);
