// A spot whose ray was stopped: a coral port with a stop mark when the ray was stopped at once
// (cel 0), with a bent mark when it was stopped after turning, across for the left and right
// edges (cel 2) and upright for the top and bottom (cel 4); each followed by its lit cel.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int kind = 0; kind < 3; ++kind)
    for (int lit = 0; lit < 2; ++lit) {
      maker.AddCel(kSquare, kSquare, [=](cairo_t* cr) {
        const double c = kSquare / 2.0;
        Port(cr, style::kCoral, lit != 0);
        if (kind == 0) {
          Circle(cr, c, c, 5);
          canvas::SetColor(cr, style::kCoral);
          cairo_fill(cr);
          cairo_move_to(cr, c - 3, c);
          cairo_line_to(cr, c + 3, c);
          canvas::SetColor(cr, style::kWhite);
          cairo_set_line_width(cr, 1.6);
          cairo_stroke(cr);
          return;
        }
        // A hook: the ray's turn and the bar that stopped it.
        cairo_save(cr);
        cairo_translate(cr, c, c);
        if (kind == 2) cairo_rotate(cr, M_PI / 2);
        cairo_move_to(cr, -5, 4);
        cairo_line_to(cr, -5, -2);
        cairo_line_to(cr, 3, -2);
        canvas::SetColor(cr, style::kCoral);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, 5.5, -6);
        cairo_line_to(cr, 5.5, 2);
        canvas::SetColor(cr, style::kWhite);
        cairo_stroke(cr);
        cairo_restore(cr);
      });
    }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607012, "Rays spot with a stopped ray", Make);
