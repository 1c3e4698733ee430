// Tri Towers' peak bonuses, one cel for each peak cleared in a round: a saffron-rimmed teal ribbon
// with the bonus the peak adds. Each cel is placed at one of three spots along the table's top and
// shows right of and below it, in the strip between the round label and the towers' peaks.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

// Where the ribbon lies from the spot its cel is placed at, and its size.
constexpr int kX = 110, kY = 62, kWidth = 120, kHeight = 20;

void PaintRibbon(cairo_t* cr, const char* text) {
  const tableart::PillLook look{
      style::kTealLight, style::kTeal, style::kButtonShadow, style::kTextBoldFont, 12, 0.6, 15};
  tableart::PaintPill(cr, kX, kY, kWidth, kHeight, look, text);
}

void Make(PictureMaker& maker) {
  for (const char* text : {"PEAK +5,000", "PEAK +10,000", "PEAK +15,000"})
    maker.AddCel(
        kX + kWidth + 8, kY + kHeight + 8, [text](cairo_t* cr) { PaintRibbon(cr, text); },
        CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(1011, "Solitaire: Tri Towers' peak bonuses", Make);
