// A node indicator above a Rays board while the nodes are hidden: a lit orb for a node still to
// place (cel 0), a hollow one for a node placed (cel 1).

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int used = 0; used < 2; ++used) {
    maker.AddCel(30, 24, [used](cairo_t* cr) {
      const style::Rgb color = style::kCoral;
      if (!used) Glow(cr, 15, 12, 12, color, 0.5);
      Circle(cr, 15, 12, 6.5);
      if (used) {
        canvas::SetColor(cr, style::kNightBottom, 0.8);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, color, 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return;
      }
      cairo_pattern_t* orb = cairo_pattern_create_radial(13, 10, 1, 15, 12, 7);
      canvas::AddStop(orb, 0, style::kWhite);
      canvas::AddStop(orb, 0.4, color);
      canvas::AddStop(orb, 1, Mix(color, style::kBlack, 0.4));
      cairo_set_source(cr, orb);
      cairo_fill(cr);
      cairo_pattern_destroy(orb);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607031, "Rays node indicator while the nodes are hidden", Make);
