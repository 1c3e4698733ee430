// The solitaire room's table: green felt under every card game of the room, with the player's
// corner.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

// The player's corner, where seat 0's face stands (100 x 84, at (695, 4)): a stage for the face
// (its frame is the shell's) with a teal band under it for the name.
constexpr int kWidth = 100, kStage = 86, kHeight = 108;
void PaintPlayerCorner(cairo_t* cr) {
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
  maker.AddCel(tableart::kScreenWidth, tableart::kScreenHeight, [](cairo_t* cr) {
    tableart::PaintFelt(cr, tableart::kScreenWidth, tableart::kScreenHeight);
    cairo_save(cr);
    cairo_translate(cr, 695, 4);
    PaintPlayerCorner(cr);
    cairo_restore(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606000, "Solitaire: the felt table", Make);
