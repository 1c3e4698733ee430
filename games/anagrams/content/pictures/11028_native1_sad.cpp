// Native 1 sways sadly with drooping arms: the bananas were lost.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 17, [](int, double, double phase) {
    NativePose pose;
    pose.lean = 0.06 * std::sin(phase);
    pose.armLeft = pose.armRight = 0.05;
    pose.mouth = 2;
    pose.squash = 0.3;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11028, "Anagrams native 1 sad", Make);
