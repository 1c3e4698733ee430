// Native 2 dances a long happy dance, hopping from foot to foot.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 2, 28, [](int cel, double, double phase) {
    NativePose pose;
    pose.lift = 8 * std::abs(std::sin(2 * phase));
    pose.lean = 0.15 * std::sin(phase);
    pose.armLeft = 1.8 + 0.6 * std::sin(2 * phase);
    pose.armRight = 1.8 - 0.6 * std::sin(2 * phase);
    pose.mouth = cel % 4 < 2 ? 1 : 0;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11033, "Anagrams native 2 dancing", Make);
