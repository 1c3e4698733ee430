// The Medieval knight winning: his flag up, then a flower for the dragon.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Draws 26 cels in two acts: the knight bounces with his flag through cel 13, then moves right
// with a flower while hearts rise.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 26; ++cel)
    hangart::AddPlacedCel(maker, 80, 80, [&](cairo_t* cr) {
      hangart::KnightPose pose;
      pose.flag = cel < 14;
      pose.flower = cel >= 14;
      pose.bob = cel < 14 ? 6 * std::fabs(std::sin(cel * M_PI / 4)) : 0;
      // Steps 14 to the right per cel from 270, and the min holds him at 354 from cel 20 on.
      pose.x = 270 + (cel >= 14 ? std::min(cel - 14, 6) * 14 : 0);
      hangart::Knight(cr, pose);
      for (int k = 0; k < 3 && cel >= 16; ++k) {
        // The k term spaces the three hearts about a third of a cycle apart, and fmod sends each
        // back to the bottom after its rise.
        const double t = std::fmod((cel - 16) / 10.0 + k * 0.33, 1.0);
        const double hx = 420 + k * 30, hy = 300 - t * 90;
        cairo_move_to(cr, hx, hy + 8);
        cairo_curve_to(cr, hx - 14, hy - 2, hx - 7, hy - 13, hx, hy - 4);
        cairo_curve_to(cr, hx + 7, hy - 13, hx + 14, hy - 2, hx, hy + 8);
        hangart::Fill(cr, style::kCoral, 1 - t * 0.6);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5217, "hangman medieval knight win", Make);
