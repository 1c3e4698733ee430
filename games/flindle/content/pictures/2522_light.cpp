// A warning light on Flindle's ceiling.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  // The glow's radius of 9 about y 9.5 stays inside the 19-pixel cel, and it goes first so that
  // the disc lies over it.
  maker.AddCel(50, 19, [](cairo_t* cr) {
    Glow(cr, 25, 9.5, 9, style::kCoral, 0.6);
    Circle(cr, 25, 9.5, 4.5);
    canvas::SetColor(cr, Mix(style::kCoral, style::kWhite, 0.35));
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2522, "Flindle warning light", Make);
