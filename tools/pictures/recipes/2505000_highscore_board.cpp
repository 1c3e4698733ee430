// The high-score board: night blue with the top row's ribbon and the rows' stripes.

#include "tools/pictures/highscore_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(highscoreart::kWidth, highscoreart::kHeight, highscoreart::PaintBoard);
}

}  // namespace

VARARU_PICTURE_RECIPE(2505000, "high-score board", Make);
