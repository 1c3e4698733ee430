// Native 3 pats its full tummy.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 3, 4, [](int cel, double, double) {
    NativePose pose;
    // Even cels hold the arms at -1.0 and odd ones at -0.7, which makes two pats in four cels.
    pose.armLeft = pose.armRight = cel % 2 ? -0.7 : -1.0;
    pose.eyesShut = true;
    return pose;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11037, "Anagrams native 3 patting its tummy", Make);
