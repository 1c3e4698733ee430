// Native 1 dances, arms up in turn.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 19, [](int, double, double phase) {
    NativePose pose;
    // The absolute value gives two hops a turn. The arms mirror each other: when one reaches 2.4
    // the other is at 0.
    pose.lift = 6 * std::abs(std::sin(phase));
    pose.armLeft = 1.2 + 1.2 * std::sin(phase);
    pose.armRight = 1.2 - 1.2 * std::sin(phase);
    pose.lean = 0.1 * std::sin(phase);
    pose.mouth = 1;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11030, "Anagrams native 1 dancing", Make);
