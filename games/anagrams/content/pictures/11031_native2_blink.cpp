// Native 2 blinks.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 2, 2, [](int cel, double, double) {
    NativePose pose;
    // Cel 0 has the eyes open and cel 1 shut, so alternating them blinks.
    pose.eyesShut = cel == 1;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11031, "Anagrams native 2 blinking", Make);
