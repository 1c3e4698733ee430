// The Flindle room: deep space with a nebula's glow and still stars, a darker foot for the menu
// bar.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    canvas::SetVerticalGradient(cr, 600, style::kNightTop, style::kNightBottom);
    cairo_fill(cr);
    cairo_save(cr);
    // The scale stretches both glows into wide ellipses and moves their centres too: x 110 lands
    // at 154 and x 470 at 658.
    cairo_scale(cr, 1.4, 1.0);
    Glow(cr, 110, 180, 260, style::kLapis, 0.35);
    Glow(cr, 470, 430, 230, Mix(style::kLapis, style::kCoral, 0.5), 0.18);
    cairo_restore(cr);
    // A fixed seed gives the same sky at each drawing; adding or moving a call of next() shifts
    // the stars after it.
    uint32_t seed = 3014000;
    auto next = [&seed]() {
      seed = seed * 1103515245u + 12345u;
      return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < 220; ++i) {
      const double x = next() * 800, y = next() * 570;
      // The product of two draws favours small stars: two draws of 0.5 give 0.4 + 1.2 * 0.25 =
      // 0.7, in a range of 0.4 to 1.6.
      const double size = 0.4 + 1.2 * next() * next();
      Circle(cr, x, y, size);
      canvas::SetColor(cr, i % 9 == 0 ? style::kSaffron : style::kWhite, 0.25 + 0.6 * next());
      cairo_fill(cr);
      if (size > 1.2) Glow(cr, x, y, size * 4, style::kWhite, 0.12);
    }
    cairo_rectangle(cr, 0, 575, 800, 25);
    canvas::SetColor(cr, style::kNightBottom, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 575, 800, 1);
    canvas::SetColor(cr, style::kSaffron, 0.35);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3014000, "Flindle room", Make);
