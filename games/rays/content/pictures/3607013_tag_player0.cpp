// The badge behind the number of a player 0's ray beside its spots: bright on the board on turn
// (cel 0), dimmed otherwise (cel 1).

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int dim = 0; dim < 2; ++dim) {
    maker.AddCel(17, 15, [dim](cairo_t* cr) {
      canvas::RoundedRect(cr, 0.5, 0.5, 16, 14, 6);
      const style::Rgb color = style::kSaffron;
      canvas::SetColor(cr, dim ? Mix(color, style::kNightBottom, 0.55) : color);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kNightBottom, 0.8);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607013, "Rays ray number badge, player 0", Make);
