// The main screen's Take Two button of Solitaire Arcade: a pair of cards taken together.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeWideButton(maker, ArcadeCell(3), "Take Two", "Rounds of 60 s", Theme::kCards,
                 [](cairo_t* cr, double s) {
                   Card(cr, 6, 11, 19, 26, "5", "\u2663", false, -0.12);
                   Card(cr, 27, 11, 19, 26, "5", "\u2666", true, 0.12);
                   canvas::SetColor(cr, style::kSaffron);
                   cairo_arc(cr, 26, 42, 2.5, 0, 2 * M_PI);
                   cairo_fill(cr);
                   (void)s;
                 });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600115, "main screen button: Take Two", Make);
