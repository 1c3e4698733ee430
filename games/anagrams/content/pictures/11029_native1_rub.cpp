// Native 1 rubs its tummy after a banana, eyes half shut.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 17, [](int cel, double, double phase) {
    NativePose pose;
    pose.armLeft = -0.9 + 0.25 * std::sin(2 * phase);
    pose.armRight = -0.9 - 0.25 * std::sin(2 * phase);
    pose.eyesShut = cel % 6 >= 3;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11029, "Anagrams native 1 rubbing its tummy", Make);
