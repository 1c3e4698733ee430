// The table's Undo button, left of New Game; four states.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  tableart::MakeTableButton(maker, 584, 532, 96, 30, "Undo");
}

}  // namespace

VARARU_PICTURE_RECIPE(1023, "Solitaire: Undo button", Make);
