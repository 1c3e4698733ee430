// The glow a tile casts on its well once it lies on Orbelle's board, one cel per colour.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  for (int color = 0; color < kNumColors; ++color) {
    maker.AddCel(kCel, kCel, [color](cairo_t* cr) {
      const style::Rgb tint = style::kPieceColors[color];
      Glow(cr, kCel / 2.0, kCel / 2.0 + 1, 27, tint, 0.42);
      canvas::RoundedRect(cr, kFaceX - 1.5, kFaceX - 1.5, kFaceSize + 3, kFaceSize + 3,
                          kFaceRadius + 1);
      canvas::SetColor(cr, Lighter(tint, 0.2), 0.5);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3603002, "Orbelle tile glow", Make);
