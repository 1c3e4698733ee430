// Native 3 shakes its head sadly: the bananas were lost.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 3, 13, [](int, double, double phase) {
    NativePose pose;
    pose.lean = 0.14 * std::sin(2 * phase);
    pose.armLeft = pose.armRight = 0.1;
    pose.mouth = 2;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11036, "Anagrams native 3 shaking its head", Make);
