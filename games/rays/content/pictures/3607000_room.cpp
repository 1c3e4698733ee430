// The Rays room: a night sky with faint stars and long rays of light, a darker foot for the menu
// bar.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    canvas::SetVerticalGradient(cr, 600, style::kNightTop, style::kNightBottom);
    cairo_fill(cr);
    // A glow low behind the boards.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.55);
    Glow(cr, 400, 600, 520, style::kTeal, 0.22);
    cairo_restore(cr);
    // Long faint rays from the top corners.
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < 5; ++i) {
        const double x0 = side == 0 ? -40 : 840;
        const double x1 = side == 0 ? 260 + 90 * i : 540 - 90 * i;
        cairo_move_to(cr, x0, -20);
        cairo_line_to(cr, x1, 620);
        canvas::SetColor(cr, style::kTealLight, 0.035);
        cairo_set_line_width(cr, 18 - 2 * i);
        cairo_stroke(cr);
      }
    }
    // Stars, always the same ones.
    uint32_t seed = 3607000;
    auto next = [&seed]() {
      seed = seed * 1103515245u + 12345u;
      return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < 180; ++i) {
      const double x = next() * 800, y = next() * 570;
      const double size = 0.5 + 1.1 * next() * next();
      const double alpha = 0.25 + 0.6 * next();
      Circle(cr, x, y, size);
      canvas::SetColor(cr, i % 7 == 0 ? kGold : style::kWhite, alpha);
      cairo_fill(cr);
      if (size > 1.2) Glow(cr, x, y, size * 4, style::kWhite, 0.12);
    }
    // The menu bar's foot.
    cairo_rectangle(cr, 0, 575, 800, 25);
    canvas::SetColor(cr, style::kNightBottom, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 575, 800, 1);
    canvas::SetColor(cr, style::kTealLight, 0.35);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607000, "Rays room", Make);
