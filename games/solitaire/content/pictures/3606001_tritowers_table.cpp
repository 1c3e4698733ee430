// Tri Towers' table: the felt under the towers, with the plate of the run counter beside the score.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr tableart::ArcadeCounter kCounters[] = {{501, 132, "RUN"}};

void Make(PictureMaker& maker) {
  maker.AddCel(tableart::kScreenWidth, tableart::kScreenHeight,
               [](cairo_t* cr) { tableart::PaintArcadeTable(cr, "TRI TOWERS", kCounters); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606001, "Solitaire: the Tri Towers table", Make);
