// The main screen's Fun button of Solitaire Arcade: a fan of bright cards.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeWideButton(maker, ArcadeCell(1), "Fun", "Rounds of 45 s", Theme::kCards,
                 [](cairo_t* cr, double s) {
                   Card(cr, 8, 12, 18, 25, "Q", "\u2666", true, -0.35);
                   Card(cr, 19, 10, 18, 25, "J", "\u2660", false, 0.0);
                   Card(cr, 30, 12, 18, 25, "A", "\u2665", true, 0.35);
                   (void)s;
                 });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600113, "main screen button: Fun", Make);
