// The main screen's Rezorav Ezozedu button: tiles falling into a stack.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Stands two tiles side by side, holds a third above the right one and points an arrow down at the
// left.
void Make(PictureMaker& maker) {
  MakeGameButton(maker, 1, 1, "Rezorav Ezozedu", Theme::kMahjong, [](cairo_t* cr, double s) {
    MahjongTile(cr, 12, 42, 22, 27, [](cairo_t* c, double w, double h) { DotsFace(c, w, h, 2); });
    MahjongTile(cr, 38, 42, 22, 27, [](cairo_t* c, double w, double h) { FlowerFace(c, w, h); });
    // Its side shade ends at 9 + 27 + 3 = 39, three units clear of the tile below.
    MahjongTile(cr, 38, 9, 22, 27, [](cairo_t* c, double w, double h) { DotsFace(c, w, h, 2); });
    Arrow(cr, 22, 8, 22, 36, style::kSaffron, 3);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600104, "main screen button: Rezorav Ezozedu", Make);
