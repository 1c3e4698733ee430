// Native 1 leans to look around the island.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 14, [](int, double, double phase) {
    NativePose pose;
    // Leans up to 0.12 to either side, passing upright twice a turn, while both arms stay still.
    pose.lean = 0.12 * std::sin(phase);
    pose.armLeft = pose.armRight = 0.15;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11027, "Anagrams native 1 looking around", Make);
