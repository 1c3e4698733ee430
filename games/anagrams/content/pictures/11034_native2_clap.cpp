// Native 2 claps its hands above its head.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 2, 25, [](int, double, double phase) {
    NativePose pose;
    // Runs from 1 to 0 and back three times a turn; the arms follow between 2.9 and 2.4.
    const double open = 0.5 + 0.5 * std::cos(3 * phase);
    pose.armLeft = pose.armRight = 2.4 + 0.5 * open;
    pose.mouth = open < 0.3 ? 1 : 0;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11034, "Anagrams native 2 clapping", Make);
