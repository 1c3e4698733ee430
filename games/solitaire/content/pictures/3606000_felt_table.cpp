// The solitaire room's table: green felt under every card game of the room, with the player's
// corner.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(tableart::kScreenWidth, tableart::kScreenHeight, [](cairo_t* cr) {
    tableart::PaintFelt(cr, tableart::kScreenWidth, tableart::kScreenHeight);
    tableart::PaintPlayerCorner(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606000, "Solitaire: the felt table", Make);
