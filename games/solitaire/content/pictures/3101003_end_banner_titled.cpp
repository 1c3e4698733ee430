// The end display with a title: the banner with a ribbon for the title in its middle.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  tableart::MakeBanner(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(3101003, "Solitaire: end banner with a title", Make);
