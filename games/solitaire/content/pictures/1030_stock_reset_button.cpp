// The stock's reset button, which turns the waste back into the stock; four states. The game
// places it where the empty stock lay, a little to the left and lower.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  tableart::MakePlacedButton(maker, 106, 30, "Reset");
}

}  // namespace

VARARU_PICTURE_RECIPE(1030, "Solitaire: stock reset button", Make);
