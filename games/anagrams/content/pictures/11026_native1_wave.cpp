// Native 1 waves at the player, smiling.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 16, [](int, double, double phase) {
    NativePose pose;
    // The raised arm swings between 2.05 and 2.95, twice for each full turn of the phase.
    pose.armRight = 2.5 + 0.45 * std::sin(2 * phase);
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11026, "Anagrams native 1 waving", Make);
