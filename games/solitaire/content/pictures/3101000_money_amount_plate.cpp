// Money Klondike's amount plate: a cream plate with a saffron rim, on which the game writes what
// the game has earned or still owes. Its view stands at (2, 184); the plate is drawn below the
// fourth foundation, at the table's bottom-left corner, where no card ever lies.

#include "games/solitaire/content/pictures/table_art.h"

namespace {

constexpr int kWidth = 124, kHeight = 34;
// From the view's spot to the plate's corner: (14, 516) on the table.
constexpr int kOffsetX = 12, kOffsetY = 332;

void PaintPlate(cairo_t* cr) {
  canvas::SoftShadow(cr, kWidth + 8, kHeight + 8, style::kButtonShadow, [](cairo_t* shape) {
    canvas::RoundedRect(shape, 0, 0, kWidth, kHeight, 8);
    cairo_fill(shape);
  });
  canvas::RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 8);
  canvas::SetVerticalGradient(cr, kHeight, style::kPaper, style::Rgb{0xE6, 0xD6, 0xBF});
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth + 8, kHeight + 8, PaintPlate, CelOptions{false, false, kOffsetX, kOffsetY});
}

}  // namespace

VARARU_PICTURE_RECIPE(3101000, "Solitaire: money Klondike's amount plate", Make);
