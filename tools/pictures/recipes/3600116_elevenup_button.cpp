// The main screen's Eleven Up button of Solitaire Arcade: two cards that make eleven.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeWideButton(maker, ArcadeCell(4), "Eleven Up", "Rounds of 90 s", Theme::kCards,
                 [](cairo_t* cr, double s) {
                   Card(cr, 4, 12, 18, 25, "5", "\u2660", false);
                   Card(cr, 32, 12, 18, 25, "6", "\u2665", true);
                   CentredText(cr, style::kTextBoldFont, 13, "+", 0, 27, 30);
                   canvas::SetColor(cr, style::kSaffron);
                   cairo_fill(cr);
                   (void)s;
                 });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600116, "main screen button: Eleven Up", Make);
