// The shaft above Flindle's lowered ceiling: cel k fills the k rows it has come down.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  for (int k = 0; k < 12; ++k)
    maker.AddCel(kBoardWidth, std::max(1, 27 * k), [k](cairo_t* cr) {
      if (k == 0) return;
      cairo_rectangle(cr, 13, 0, 263, 27 * k);
      canvas::SetVerticalGradient(cr, 27 * k, kMetalDark, kMetal);
      cairo_fill(cr);
      for (int i = 0; i < k; ++i) {
        cairo_rectangle(cr, 13, 27 * i + 25, 263, 1);
        canvas::SetColor(cr, style::kBlack, 0.3);
        cairo_fill(cr);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(2523, "Flindle ceiling shaft", Make);
