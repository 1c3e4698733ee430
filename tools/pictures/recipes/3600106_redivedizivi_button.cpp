// The main screen's Redived Izivi button: a small pyramid of mahjong tiles.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 1, 0, "Redived Izivi", Theme::kMahjong, [](cairo_t* cr, double s) {
    auto dots = [](int n) { return [n](cairo_t* c, double w, double h) { DotsFace(c, w, h, n); }; };
    MahjongTile(cr, 10, 36, 24, 30, dots(3));
    MahjongTile(cr, 38, 36, 24, 30, [](cairo_t* c, double w, double h) { BambooFace(c, w, h); });
    MahjongTile(cr, 24, 12, 24, 30, dots(1));
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600106, "main screen button: Redived Izivi", Make);
