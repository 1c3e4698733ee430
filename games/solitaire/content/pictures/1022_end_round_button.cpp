// The arcade tables' button in the New Game button's place: it ends the round at once; four states.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  tableart::MakeTableButton(maker, 690, 532, 100, 30, "End Round");
}

}  // namespace

VARARU_PICTURE_RECIPE(1022, "Solitaire: End Round button", Make);
