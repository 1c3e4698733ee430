// The memory game's message at the start of a grid: a paper panel in the middle of the grid that
// holds who begins and the round's line. The game places the picture at (80, -43); the panel's
// cel keeps its place on the screen as offsets.

#include "tools/pictures/shellparts.h"

namespace {

constexpr int kOriginX = 80, kOriginY = -43;
constexpr int kLeft = 280, kTop = 270, kWidth = 236, kHeight = 140;

void Make(PictureMaker& maker) {
  maker.AddCel(
      kLeft - kOriginX + kWidth, kTop - kOriginY + kHeight,
      [](cairo_t* cr) {
        cairo_translate(cr, kLeft - kOriginX, kTop - kOriginY);
        canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, style::kPanelRadius);
        canvas::SetVerticalGradient(cr, kHeight, style::kPaper, style::kPaperShade);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, style::kFrame);
        cairo_set_line_width(cr, style::kPanelFrameWidth);
        cairo_stroke(cr);
        canvas::RoundedRect(cr, 8, 8, kWidth - 16, kHeight - 16, style::kPanelRadius - 2);
        canvas::SetColor(cr, style::kSaffron, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      },
      CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3005001, "memory game message panel", Make);
