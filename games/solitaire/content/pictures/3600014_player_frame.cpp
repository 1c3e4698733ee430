// The player's corner of the solitaire table: a framed stage for the face with a teal band under
// it for the name.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

// The frame stands where the face stands (100 x 84); the name's text is centred 98 pixels down.
constexpr int kWidth = 100, kStage = 86, kHeight = 108;

void Paint(cairo_t* cr) {
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, style::kPanelRadius);
  canvas::SetVerticalGradient(cr, kHeight, style::kPaper, style::kPaperShade);
  cairo_fill(cr);
  cairo_save(cr);
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, style::kPanelRadius);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, kStage, kWidth, kHeight - kStage);
  tableart::SetGradientBetween(cr, kStage, kHeight, style::kTeal, tableart::kTealDark);
  cairo_fill(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_rectangle(cr, 0, kStage - 1, kWidth, 2);
  cairo_fill(cr);
  cairo_restore(cr);
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, style::kPanelRadius);
  canvas::SetColor(cr, style::kFrame);
  cairo_set_line_width(cr, style::kPanelFrameWidth);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, Paint);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600014, "Solitaire: the player's frame", Make);
