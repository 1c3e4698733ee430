// Take Two's table: the felt under the wall, with the plates of the sequences and pairs counters.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr tableart::ArcadeCounter kCounters[] = {{418, 132, "SEQUENCES"}, {531, 132, "PAIRS"}};

void Make(PictureMaker& maker) {
  maker.AddCel(tableart::kScreenWidth, tableart::kScreenHeight,
               [](cairo_t* cr) { tableart::PaintArcadeTable(cr, "TAKE TWO", kCounters); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606004, "Solitaire: the Take Two table", Make);
