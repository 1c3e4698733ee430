// The redeal button, which gathers the cards left on the table and deals them again; four states.
// La Belle Lucie keeps it under its lower row of fans, Gaps under its four rows.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  tableart::MakePlacedButton(maker, 106, 30, "Redeal");
}

}  // namespace

VARARU_PICTURE_RECIPE(1032, "Solitaire: redeal button", Make);
