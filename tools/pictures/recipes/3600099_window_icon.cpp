// The window's icon, which the desktop shows in its task bar and window switcher: the product's
// initial in paper on the loading picture's deep teal, with its saffron rule, on a rounded tile.

#include "tools/pictures/canvas.h"

namespace {

constexpr int kSize = 64;
constexpr double kInset = 2, kRadius = 14;

void PaintTile(cairo_t* cr) {
  constexpr style::Rgb kDeep{0x0C, 0x33, 0x3A};
  canvas::RoundedRect(cr, kInset, kInset, kSize - 2 * kInset, kSize - 2 * kInset, kRadius);
  canvas::SetVerticalGradient(cr, kSize, style::kTeal, kDeep);
  cairo_fill_preserve(cr);
  // A light edge keeps the tile apart from a dark task bar.
  canvas::SetColor(cr, style::kTealLight, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void PaintInitial(cairo_t* cr) {
  constexpr const char* kInitial = "V";
  canvas::SelectFont(cr, style::kTitleFont, 44);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, kInitial, &extents);
  const double x = (kSize - extents.width) / 2 - extents.x_bearing;
  const double baseline = 44;
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, kInitial);
  canvas::SetColor(cr, style::kPaper);
  cairo_fill(cr);
  canvas::SetColor(cr, style::kSaffron);
  canvas::RoundedRect(cr, kSize / 2.0 - 12, 50, 24, 4, 2);
  cairo_fill(cr);
}

void MakeWindowIcon(PictureMaker& maker) {
  maker.AddCel(kSize, kSize, [](cairo_t* cr) {
    PaintTile(cr);
    PaintInitial(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600099, "window icon", MakeWindowIcon);
