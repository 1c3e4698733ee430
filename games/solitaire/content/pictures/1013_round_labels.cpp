// The arcade round's label at the table's top left: ROUND 1, ROUND 2, ROUND 3 and FINAL ROUND.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kX = 16, kY = 26, kWidth = 150, kHeight = 34;

void PaintLabel(cairo_t* cr, const char* text) {
  const tableart::PillLook look{
      style::kTeal, tableart::kTealDark, style::kTitleShadow, style::kTitleFont, 17, 1.5, 23};
  tableart::PaintPill(cr, kX, kY, kWidth, kHeight, look, text);
}

void Make(PictureMaker& maker) {
  for (const char* text : {"ROUND 1", "ROUND 2", "ROUND 3", "FINAL ROUND"})
    maker.AddCel(
        kX + kWidth + 8, kY + kHeight + 8, [text](cairo_t* cr) { PaintLabel(cr, text); },
        CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(1013, "Solitaire: arcade round labels", Make);
