// The friendly dragon of the Medieval hall, breathing and flapping.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Poses the dragon in eight cels, turning the sine and cosine 45 degrees a cel so that the last
// leads back into the first.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 8; ++cel)
    hangart::AddPlacedCel(maker, 80, 80, [&](cairo_t* cr) {
      hangart::DragonPose pose;
      pose.wing = 0.5 + 0.5 * std::sin(cel * M_PI / 4);
      pose.tail = 0.5 + 0.5 * std::cos(cel * M_PI / 4);
      pose.bob = 2 * std::sin(cel * M_PI / 4);
      // No puff in cels 0 to 3, then 0.25, 0.5, 0.75 and 1.
      pose.puff = cel >= 4 ? (cel - 3) / 4.0 : 0;
      hangart::Dragon(cr, pose);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5215, "hangman medieval dragon", Make);
