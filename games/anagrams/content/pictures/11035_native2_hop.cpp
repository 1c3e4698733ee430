// Native 2 hops three times.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 2, 27, [](int, double t, double) {
    NativePose pose;
    // Three arcs as t goes from 0 to 1, each peaking at 16; near the ground, below 3, the body
    // squashes.
    pose.lift = 16 * std::abs(std::sin(3 * M_PI * t));
    pose.squash = pose.lift < 3 ? 0.6 : 0;
    pose.armLeft = pose.armRight = 0.4 + pose.lift / 12;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11035, "Anagrams native 2 hopping", Make);
