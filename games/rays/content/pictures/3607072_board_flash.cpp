// The flash over a board while a ray runs through it: a band of light sweeping the grid.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 8;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(kBoard, kBoard, [cel](cairo_t* cr) {
      const double size = kGridEnd - kGridStart;
      cairo_rectangle(cr, kGridStart, kGridStart, size, size);
      cairo_clip(cr);
      canvas::SetColor(cr, style::kTealLight, 0.10);
      cairo_paint(cr);
      const double at = kGridStart - 60 + (size + 120) * cel / (kCels - 1);
      cairo_pattern_t* sweep = cairo_pattern_create_linear(at - 60, 0, at + 60, 0);
      canvas::AddStop(sweep, 0, kBeam, 0);
      canvas::AddStop(sweep, 0.5, kBeam, 0.45);
      canvas::AddStop(sweep, 1, kBeam, 0);
      cairo_set_source(cr, sweep);
      cairo_paint(cr);
      cairo_pattern_destroy(sweep);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607072, "Rays board flash", Make);
