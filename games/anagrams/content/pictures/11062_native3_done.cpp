// Native 3 has eaten its last banana: a happy stretch that ends in a contented smile.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 3, 10, [](int, double t, double) { return FullPose(t); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11062, "Anagrams native 3 full", Make);
