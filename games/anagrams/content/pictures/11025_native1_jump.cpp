// Native 1 jumps for joy: a crouch, a leap with arms flung up, a landing.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 18, [](int, double t, double) {
    NativePose pose;
    pose.lift = 24 * std::sin(M_PI * t);
    pose.squash = t < 0.15 || t > 0.85 ? 1 - std::abs(t - 0.5) * 2 + 0.3 : 0;
    pose.armLeft = pose.armRight = 0.3 + 2.2 * std::sin(M_PI * t);
    pose.mouth = 1;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11025, "Anagrams native 1 jumping", Make);
