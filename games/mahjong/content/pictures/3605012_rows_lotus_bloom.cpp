// The lotus blooming when a slide earns clicks: a ring of light that opens over the lotus and
// fades, with sparks rising from its heart, eight cels.

#include "games/mahjong/content/pictures/rows_art.h"

namespace {

constexpr int kCels = 8;
constexpr int kWidth = 86, kHeight = 78;

void Bloom(cairo_t* cr, int cel) {
  const double t = (cel + 1) / double(kCels);
  const double cx = kWidth / 2.0, cy = 60;
  const double fade = 1 - 0.8 * t;
  canvas::Glow(cr, cx, cy - 10, 14 + 30 * t, style::kStarlight, 0.7 * fade);
  cairo_set_line_width(cr, 2.5 - t);
  canvas::SetColor(cr, rowsart::kPetalPink, fade);
  canvas::EllipsePath(cr, cx, cy - 6, 8 + 32 * t, 4 + 16 * t);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = -M_PI / 2 + (i - 2.5) * 0.45;
    const double r = 10 + 44 * t;
    canvas::EllipsePath(cr, cx + r * std::cos(a), cy - 8 + r * std::sin(a), 2.2, 2.2);
    canvas::SetColor(cr, i % 2 ? style::kSaffron : style::kStarlight, fade);
    cairo_fill(cr);
  }
}

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(kWidth, kHeight, [cel](cairo_t* cr) { Bloom(cr, cel); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3605012, "deruvaz izad lotus bloom", Make);
