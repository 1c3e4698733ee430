// Orbelle's panel button when the game is over: a new game.

#include "games/orbelle/content/pictures/orbelle_button.h"

namespace {

void Make(PictureMaker& maker) {
  orbelleart::MakePanelButton(maker, "New Game");
}

}  // namespace

VARARU_PICTURE_RECIPE(3603020, "Orbelle button: New Game", Make);
