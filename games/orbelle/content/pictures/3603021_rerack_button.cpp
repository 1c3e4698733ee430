// Orbelle's panel button while a game runs: a new rack for one of the re-racks left.

#include "games/orbelle/content/pictures/orbelle_button.h"

namespace {

void Make(PictureMaker& maker) {
  orbelleart::MakePanelButton(maker, "Re-rack");
}

}  // namespace

VARARU_PICTURE_RECIPE(3603021, "Orbelle button: Re-rack", Make);
