// Euchre's clubs button in the trump choice, and the table's trump indicator when clubs are trump.

#include "games/solitaire/content/pictures/euchre_art.h"

namespace {

void Make(PictureMaker& maker) {
  euchreart::MakeSuitButton(maker, cardart::kClubs);
}

}  // namespace

VARARU_PICTURE_RECIPE(3100000, "Solitaire: Euchre's clubs button", Make);
