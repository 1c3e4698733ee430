// Fun's table: the felt under the five hands, with a plate for each hand's total above it.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr tableart::ArcadeCounter kCounters[] = {
    {363, 201, ""}, {443, 201, ""}, {523, 201, ""}, {603, 201, ""}, {683, 201, ""}};

void Make(PictureMaker& maker) {
  maker.AddCel(tableart::kScreenWidth, tableart::kScreenHeight,
               [](cairo_t* cr) { tableart::PaintArcadeTable(cr, "FUN", kCounters); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606002, "Solitaire: the Fun table", Make);
