// The main screen's Vessik button: a cool maze with a gem to reach.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 2, 2, "Vessik", Theme::kArcade, [](cairo_t* cr, double s) {
    Maze(cr, s, style::kTealLight, style::kSaffron, true);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600108, "main screen button: Vessik", Make);
