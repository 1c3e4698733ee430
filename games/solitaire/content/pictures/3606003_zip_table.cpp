// Zip's table: the felt under the four hands, with each hand's total above it and the plates of the
// hands of 21 and of five cards.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr tableart::ArcadeCounter kCounters[] = {{418, 132, "21s"}, {531, 132, "5 CARDS"},
                                                 {413, 201, ""},    {493, 201, ""},
                                                 {573, 201, ""},    {653, 201, ""}};

void Make(PictureMaker& maker) {
  maker.AddCel(tableart::kScreenWidth, tableart::kScreenHeight,
               [](cairo_t* cr) { tableart::PaintArcadeTable(cr, "ZIP", kCounters); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606003, "Solitaire: the Zip table", Make);
