// The shade over a Rays board that is not on turn.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(
      kBoard, kBoard,
      [](cairo_t* cr) {
        cairo_rectangle(cr, kGridStart, kGridStart, kGridEnd - kGridStart, kGridEnd - kGridStart);
        canvas::SetColor(cr, style::kNightBottom, 0.55);
        cairo_fill(cr);
      },
      CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3607005, "Rays board shade", Make);
