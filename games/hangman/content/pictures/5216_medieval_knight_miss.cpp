// The Medieval knight ducking behind his shield as a smoke ring floats by.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 10; ++cel)
    hangart::AddPlacedCel(maker, 80, 80, [&](cairo_t* cr) {
      hangart::KnightPose pose;
      pose.crouch = cel < 5 ? cel / 4.0 : std::max(0.0, (9 - cel) / 4.0);
      pose.visorDown = cel >= 2 && cel <= 7;
      hangart::Knight(cr, pose);
      if (cel >= 3 && cel <= 8) {
        const double t = (cel - 3) / 5.0;
        cairo_arc(cr, 420 - t * 180, 300 - t * 10, 10 + t * 16, 0, 2 * M_PI);
        hangart::Stroke(cr, hangart::kGrey, 6, 0.75 * (1 - t * 0.5));
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5216, "hangman medieval knight miss", Make);
