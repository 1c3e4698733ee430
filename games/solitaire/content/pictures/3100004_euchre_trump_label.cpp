// Euchre's trump label: a paper plaque reading "TRUMP" beside the trump indicator at the table's
// top right. Its view stands at (0, 0); the plaque is drawn at (505, 22), left of the indicator.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kWidth = 70, kHeight = 28;
constexpr int kX = 505, kY = 22;

void PaintLabel(cairo_t* cr) {
  canvas::RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 7);
  canvas::SetVerticalGradient(cr, kHeight, style::kPaper, style::kPaperShade);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  canvas::SelectFont(cr, style::kTextBoldFont, 13);
  const double width = canvas::SpacedTextWidth(cr, "TRUMP", 1.0);
  canvas::SetColor(cr, style::kTeal);
  canvas::SpacedTextPath(cr, "TRUMP", 1.0, (kWidth - width) / 2, 19);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, PaintLabel, CelOptions{false, false, kX, kY});
}

}  // namespace

VARARU_PICTURE_RECIPE(3100004, "Solitaire: Euchre's trump label", Make);
