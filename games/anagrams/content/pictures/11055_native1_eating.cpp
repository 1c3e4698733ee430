// Native 1 eats a banana: its hand at its mouth, chewing.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 8, [](int cel, double, double) { return EatingPose(cel); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11055, "Anagrams native 1 eating", Make);
