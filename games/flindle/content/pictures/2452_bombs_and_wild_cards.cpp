// Flindle's bomb and wild card: twelve frames each, then the same lit.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  for (int lit = 0; lit < 2; ++lit)
    for (int frame = 0; frame < kFrames; ++frame)
      maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) { Bomb(cr, frame, lit == 1); });
  for (int lit = 0; lit < 2; ++lit)
    for (int frame = 0; frame < kFrames; ++frame)
      maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) { WildCard(cr, frame, lit == 1); });
}

}  // namespace

VARARU_PICTURE_RECIPE(2452, "Flindle bombs and wild cards", Make);
