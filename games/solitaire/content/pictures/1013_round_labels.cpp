// The arcade round's label at the table's top left: ROUND 1, ROUND 2, ROUND 3 and FINAL ROUND.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kX = 16, kY = 26, kWidth = 150, kHeight = 34;

void PaintLabel(cairo_t* cr, const char* text) {
  canvas::SoftShadow(cr, kX + kWidth + 8, kY + kHeight + 8, style::kTitleShadow,
                     [](cairo_t* shape) {
                       canvas::RoundedRect(shape, kX, kY, kWidth, kHeight, kHeight / 2.0);
                       cairo_fill(shape);
                     });
  canvas::RoundedRect(cr, kX + 0.5, kY + 0.5, kWidth - 1, kHeight - 1, kHeight / 2.0);
  tableart::SetGradientBetween(cr, kY, kY + kHeight, style::kTeal, tableart::kTealDark);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  canvas::SelectFont(cr, style::kTitleFont, 17);
  const double width = canvas::SpacedTextWidth(cr, text, 1.5);
  canvas::SpacedTextPath(cr, text, 1.5, kX + (kWidth - width) / 2, kY + 23);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  for (const char* text : {"ROUND 1", "ROUND 2", "ROUND 3", "FINAL ROUND"})
    maker.AddCel(
        kX + kWidth + 8, kY + kHeight + 8, [text](cairo_t* cr) { PaintLabel(cr, text); },
        CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(1013, "Solitaire: arcade round labels", Make);
