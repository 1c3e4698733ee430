// Native 3 taps its foot, waiting for its banana.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 3, 10, [](int cel, double, double phase) {
    NativePose pose;
    // Raised by 2 on the first two of every five cels: 0, 1, 5 and 6, so two taps in the sequence.
    pose.lift = cel % 5 < 2 ? 2 : 0;
    pose.lean = 0.03 * std::sin(phase);
    pose.armLeft = -0.4;
    pose.armRight = 0.2;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11042, "Anagrams native 3 tapping its foot", Make);
