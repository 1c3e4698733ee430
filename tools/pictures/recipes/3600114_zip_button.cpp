// The main screen's Zip button of Solitaire Arcade: a run of cards zipped up in order.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeWideButton(maker, ArcadeCell(2), "Zip", "Rounds of 90 s", Theme::kCards,
                 [](cairo_t* cr, double s) {
                   Card(cr, 3, 14, 15, 21, "8", "\u2660", false);
                   Card(cr, 15, 14, 15, 21, "9", "\u2665", true);
                   Card(cr, 27, 14, 15, 21, "10", "\u2663", false);
                   Arrow(cr, 6, 42, 50, 42, style::kSaffron, 2);
                   (void)s;
                 });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600114, "main screen button: Zip", Make);
