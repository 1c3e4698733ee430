// The flash where a flying piece touches the pile: a ring opening.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) {
      Circle(cr, kPiece / 2.0, kPiece / 2.0, 8 + 2.2 * cel);
      canvas::SetColor(cr, style::kWhite, 0.9 - 0.2 * cel);
      cairo_set_line_width(cr, 2.5 - 0.4 * cel);
      cairo_stroke(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(2507, "Flindle touch flash", Make);
