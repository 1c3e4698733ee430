// Native 1 has eaten its last banana: a happy stretch that ends in a contented smile.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 1, 6, [](int, double t, double) { return FullPose(t); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11056, "Anagrams native 1 full", Make);
