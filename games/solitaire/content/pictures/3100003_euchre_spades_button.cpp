// Euchre's spades button in the trump choice, and the table's trump indicator when spades are
// trump.

#include "games/solitaire/content/pictures/euchre_art.h"

namespace {

void Make(PictureMaker& maker) {
  euchreart::MakeSuitButton(maker, cardart::kSpades);
}

}  // namespace

VARARU_PICTURE_RECIPE(3100003, "Solitaire: Euchre's spades button", Make);
