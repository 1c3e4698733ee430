// The high-score board's saffron inner line and corner stars, drawn over its rows.

#include "tools/pictures/highscore_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(highscoreart::kWidth, highscoreart::kHeight, highscoreart::PaintOverlay);
}

}  // namespace

VARARU_PICTURE_RECIPE(2505001, "high-score board's inner line and stars", Make);
