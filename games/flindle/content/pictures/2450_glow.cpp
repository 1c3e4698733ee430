// Flindle's glows: fourteen cels per colour, opening and fading.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

// Adds the cels colour by colour; within each run t goes from 0 to 1, growing the glow from 8 to
// 16 while its opacity falls from 0.95 to 0.285.
void Make(PictureMaker& maker) {
  for (int kind = 0; kind < 8; ++kind)
    for (int cel = 0; cel < 14; ++cel)
      maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) {
        const double t = cel / 13.0;
        Glow(cr, kPiece / 2.0, kPiece / 2.0, 8 + 8 * t, Mix(PieceColour(kind), style::kWhite, 0.4),
             0.95 * (1 - t * 0.7));
      });
}

}  // namespace

VARARU_PICTURE_RECIPE(2450, "Flindle glows", Make);
