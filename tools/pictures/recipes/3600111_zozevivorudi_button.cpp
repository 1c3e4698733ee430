// The main screen's Zozeviv Orudi button: two matching tiles freed from the sides.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 1, 3, "Zozeviv Orudi", Theme::kMahjong, [](cairo_t* cr, double s) {
    MahjongTile(cr, 14, 22, 22, 28, [](cairo_t* c, double w, double h) { DotsFace(c, w, h, 5); });
    MahjongTile(cr, 38, 22, 22, 28, [](cairo_t* c, double w, double h) { DotsFace(c, w, h, 5); });
    Arrow(cr, 12, 62, 2, 62, style::kSaffron, 2.5);
    Arrow(cr, 62, 62, 72, 62, style::kSaffron, 2.5);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600111, "main screen button: Zozeviv Orudi", Make);
