// Native 2 has eaten its last banana: a happy stretch that ends in a contented smile.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  MakeNativeSequence(maker, 2, 6, [](int, double t, double) { return FullPose(t); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11059, "Anagrams native 2 full", Make);
