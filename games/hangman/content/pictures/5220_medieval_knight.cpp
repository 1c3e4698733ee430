// The Medieval knight standing guard, breathing.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Drives the body's bob and the plume from one sine over eight cels, a full turn, so the breathing
// loops without a jump.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 8; ++cel)
    hangart::AddPlacedCel(maker, 80, 80, [&](cairo_t* cr) {
      hangart::KnightPose pose;
      pose.bob = 2 * std::sin(cel * M_PI / 4);
      pose.plume = std::sin(cel * M_PI / 4);
      hangart::Knight(cr, pose);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5220, "hangman medieval knight", Make);
