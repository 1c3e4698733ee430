// A corner gem of a Rays board, which charges up from dark to bright when its edge fires.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

// Draws eight cels of one diamond and lets a single number, the charge, drive its glow, fill, rim
// and highlight together.
void Make(PictureMaker& maker) {
  constexpr int kCels = 8;
  for (int cel = 0; cel < kCels; ++cel) {
    maker.AddCel(41, 41, [cel](cairo_t* cr) {
      // Dividing by kCels - 1 lets the charge reach both ends: cel 0 gives 0 / 7, fully dark and
      // without a glow, and cel 7 gives 7 / 7, fully bright.
      const double charge = double(cel) / (kCels - 1);
      const double c = 20.5;
      if (charge > 0) Glow(cr, c, c, 20, style::kSaffron, 0.6 * charge);
      cairo_move_to(cr, c, c - 9);
      cairo_line_to(cr, c + 9, c);
      cairo_line_to(cr, c, c + 9);
      cairo_line_to(cr, c - 9, c);
      cairo_close_path(cr);
      canvas::SetColor(cr, Mix(style::kTeal, kGold, charge));
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, Mix(style::kTealLight, style::kWhite, charge), 0.9);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      Circle(cr, c - 2, c - 2, 1.8);
      canvas::SetColor(cr, style::kWhite, 0.5 + 0.5 * charge);
      cairo_fill(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607006, "Rays corner gem", Make);
