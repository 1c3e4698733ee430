// Native 3 eats a banana: its hand at its mouth, chewing.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 3, 8, [](int cel, double, double) { return EatingPose(cel); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11061, "Anagrams native 3 eating", Make);
