// Orbelle's panel button as the room opens: the first game.

#include "games/orbelle/content/pictures/orbelle_button.h"

namespace {

void Make(PictureMaker& maker) {
  orbelleart::MakePanelButton(maker, "Start");
}

}  // namespace

VARARU_PICTURE_RECIPE(3603022, "Orbelle button: Start", Make);
