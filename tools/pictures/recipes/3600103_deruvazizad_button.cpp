// The main screen's Deruvaz Izad button: tiles laid in rows.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

// Lays two rows of three mahjong tiles, each tile's face picked by its place in the grid.
void Make(PictureMaker& maker) {
  MakeGameButton(maker, 1, 4, "Deruvaz Izad", Theme::kMahjong, [](cairo_t* cr, double s) {
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) {
        // r * 3 adds nothing modulo 3, so kind equals c and both rows run dots, bamboo, flower.
        int kind = (r * 3 + c) % 3;
        MahjongTile(cr, 6 + c * 21, 10 + r * 30, 18, 24, [kind](cairo_t* cc, double w, double h) {
          if (kind == 0)
            DotsFace(cc, w, h, 1);
          else if (kind == 1)
            BambooFace(cc, w, h);
          else
            FlowerFace(cc, w, h);
        });
      }
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600103, "main screen button: Deruvaz Izad", Make);
