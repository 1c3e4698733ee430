// Native 2 droops: the bananas were lost.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 2, 4, [](int cel, double, double) {
    NativePose pose;
    // Sinks a step with each cel, from 0.2 to 0.5, and closes the eyes on the last one.
    pose.squash = 0.2 + 0.1 * cel;
    pose.armLeft = pose.armRight = 0.05;
    pose.mouth = 2;
    pose.eyesShut = cel == 3;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11032, "Anagrams native 2 sad", Make);
