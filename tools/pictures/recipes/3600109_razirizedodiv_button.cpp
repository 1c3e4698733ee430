// The main screen's Raziriz Edodiv button: a face-down tile beside its turned-up match.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 1, 2, "Raziriz Edodiv", Theme::kMahjong, [](cairo_t* cr, double s) {
    TileBack(cr, 8, 18, 26, 34);
    MahjongTile(cr, 40, 18, 26, 34, [](cairo_t* c, double w, double h) { FlowerFace(c, w, h); });
    canvas::SetColor(cr, style::kSaffron);
    Star(cr, 62, 16, 6, 2.6);
    cairo_fill(cr);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600109, "main screen button: Raziriz Edodiv", Make);
