// The table's New Game button, at the foot of the table on the right; four states.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  tableart::MakeTableButton(maker, 690, 532, 100, 30, "New Game");
}

}  // namespace

VARARU_PICTURE_RECIPE(1021, "Solitaire: New Game button", Make);
