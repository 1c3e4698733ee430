// The monkey idles on the ground at the right of the scene: it scratches its head and swings its
// tail.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 23;
  for (int cel = 0; cel < kCels; ++cel) {
    const double phase = 2 * M_PI * cel / kCels;
    MonkeyPose pose;
    pose.armLeft = cel == 0 ? 0.4 : 2.6 + 0.3 * std::sin(3 * phase);
    pose.tail = std::sin(phase);
    pose.sitting = true;
    AddSceneCel(maker, [&](cairo_t* cr) { Monkey(cr, pose); });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(11064, "Anagrams monkey idle", Make);
