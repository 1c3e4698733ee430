// Eleven Up's table: the felt under the diamond, with the plate of the elevens counter.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr tableart::ArcadeCounter kCounters[] = {{531, 132, "ELEVENS"}};

void Make(PictureMaker& maker) {
  maker.AddCel(tableart::kScreenWidth, tableart::kScreenHeight,
               [](cairo_t* cr) { tableart::PaintArcadeTable(cr, "ELEVEN UP", kCounters); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606005, "Solitaire: the Eleven Up table", Make);
