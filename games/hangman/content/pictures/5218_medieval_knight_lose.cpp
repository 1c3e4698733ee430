// The Medieval knight losing: visor down, a shiver, and he tiptoes away.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 12; ++cel)
    hangart::AddPlacedCel(maker, 80, 80, [&](cairo_t* cr) {
      hangart::KnightPose pose;
      pose.visorDown = cel >= 2;
      pose.shiver = cel >= 4 && cel <= 8 && cel % 2 == 0;
      pose.crouch = cel >= 4 && cel <= 8 ? 0.4 : 0;
      pose.x = cel > 8 ? 270 - (cel - 8) * 24 : 270;
      pose.alpha = cel > 8 ? 1 - (cel - 8) / 4.0 : 1;
      hangart::Knight(cr, pose);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5218, "hangman medieval knight lose", Make);
