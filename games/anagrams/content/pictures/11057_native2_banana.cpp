// The banana native 2 eats, at its mouth: peeled over the first cels, then bitten away to its
// stalk.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 10;
  double x = 0, y = 0;
  NativeMouth(2, &x, &y);
  for (int cel = 0; cel < kCels; ++cel) {
    const double peel = std::min(1.0, cel / 3.0);
    const double eaten = cel < 3 ? 0 : double(cel - 2) / (kCels - 2);
    AddSceneCel(maker, [&](cairo_t* cr) { Banana(cr, x + 8, y + 2, -1.1, 1.0, peel, eaten); });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(11057, "Anagrams native 2's banana", Make);
