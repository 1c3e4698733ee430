// The burst over a removed piece: sparks flying apart.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

// Places eight white sparks 45 degrees apart, moving from 3 to 13.5 pixels off the centre and
// turning 0.2 radians per cel, while they and the saffron glow in the middle shrink and fade.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) {
      const double c = kPiece / 2.0, d = 3 + 3.5 * cel;
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + cel * 0.2;
        Glow(cr, c + d * std::cos(a), c + d * std::sin(a), 4 - 0.6 * cel, style::kWhite,
             0.95 - 0.2 * cel);
      }
      Glow(cr, c, c, 10 - 2 * cel, style::kSaffron, 0.7 - 0.15 * cel);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(2508, "Flindle burst", Make);
