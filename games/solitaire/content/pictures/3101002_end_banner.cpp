// The end display: the banner that shows the score and the play time when a game ends.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  tableart::MakeBanner(maker, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(3101002, "Solitaire: end banner", Make);
