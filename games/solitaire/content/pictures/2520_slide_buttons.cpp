// Slide's buttons at the ends of its four rows, which push the flip card into the row: cel 0 the
// left-end button, its arrow pointing into the row to the right, cel 1 the right-end button,
// pointing left. The game places each at the row's end; a button shows one look in every state.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kWidth = 22, kHeight = 104;
constexpr double kArrowHalfHeight = 9, kArrowLength = 10;

void PaintSlideButton(cairo_t* cr, bool pointsRight) {
  tableart::PaintButton(cr, 0, 0, kWidth, kHeight, "", tableart::kNormal);
  const double middleX = kWidth / 2.0, middleY = kHeight / 2.0;
  const double tip = pointsRight ? middleX + kArrowLength / 2 : middleX - kArrowLength / 2;
  const double base = pointsRight ? middleX - kArrowLength / 2 : middleX + kArrowLength / 2;
  cairo_move_to(cr, tip, middleY);
  cairo_line_to(cr, base, middleY - kArrowHalfHeight);
  cairo_line_to(cr, base, middleY + kArrowHalfHeight);
  cairo_close_path(cr);
  canvas::SetColor(cr, style::kWhite);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  for (const bool pointsRight : {true, false})
    maker.AddCel(
        kWidth + 8, kHeight + 8, [pointsRight](cairo_t* cr) { PaintSlideButton(cr, pointsRight); },
        CelOptions{});
}

}  // namespace

VARARU_PICTURE_RECIPE(2520, "Solitaire: Slide's row-end buttons", Make);
