// The main screen's Tri Towers button of Solitaire Arcade: three peaks of cards.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeWideButton(maker, ArcadeCell(0), "Tri Towers", "Rounds of 60 s", Theme::kCards,
                 [](cairo_t* cr, double s) {
                   for (int p = 0; p < 3; ++p) {
                     Card(cr, 3 + p * 17, 20, 14, 19, "", "", false);
                     Card(cr, 9 + p * 17, 9, 14, 19, p == 1 ? "K" : "7",
                          p == 1 ? "\u2665" : "\u2663", p == 1);
                   }
                   (void)s;
                 });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600112, "main screen button: Tri Towers", Make);
