// The arcade counters' digits: cels 0 to 9, a blank and the minus sign, all one size.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kWidth = 14, kHeight = 20;

void Make(PictureMaker& maker) {
  const char* const glyphs[12] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "-"};
  for (const char* glyph : glyphs)
    maker.AddCel(kWidth, kHeight,
                 [glyph](cairo_t* cr) { tableart::PaintDigit(cr, kWidth, kHeight, glyph); });
}

}  // namespace

VARARU_PICTURE_RECIPE(1012, "Solitaire: arcade digits", Make);
