// Native 2 eats a banana: its hand at its mouth, chewing.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 2, 8, [](int cel, double, double) { return EatingPose(cel); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11058, "Anagrams native 2 eating", Make);
