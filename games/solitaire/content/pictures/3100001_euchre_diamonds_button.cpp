// Euchre's diamonds button in the trump choice, and the table's trump indicator when diamonds are
// trump.

#include "games/solitaire/content/pictures/euchre_art.h"

namespace {

void Make(PictureMaker& maker) {
  euchreart::MakeSuitButton(maker, cardart::kDiamonds);
}

}  // namespace

VARARU_PICTURE_RECIPE(3100001, "Solitaire: Euchre's diamonds button", Make);
