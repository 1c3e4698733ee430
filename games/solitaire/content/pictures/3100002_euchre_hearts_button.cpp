// Euchre's hearts button in the trump choice, and the table's trump indicator when hearts are
// trump.

#include "games/solitaire/content/pictures/euchre_art.h"

namespace {

void Make(PictureMaker& maker) {
  euchreart::MakeSuitButton(maker, cardart::kHearts);
}

}  // namespace

VARARU_PICTURE_RECIPE(3100002, "Solitaire: Euchre's hearts button", Make);
