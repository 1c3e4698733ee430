// The main screen's Gorlan button: a maze with a runner and a star to reach.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 2, 1, "Gorlan", Theme::kArcade,
                 [](cairo_t* cr, double s) { Maze(cr, s, style::kSaffron, style::kCoral, false); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600107, "main screen button: Gorlan", Make);
