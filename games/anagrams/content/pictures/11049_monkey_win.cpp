// The monkey's win act: it bounds in, dances with a bunch of bananas (cels 0 to 28), then sits
// munching happily (cels 29 to 38, its loop).

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 39;
  constexpr int kLoopStart = 29;
  for (int cel = 0; cel < kCels; ++cel) {
    MonkeyPose pose;
    pose.bunch = 2;
    if (cel < kLoopStart) {
      const double t = double(cel) / (kLoopStart - 1);
      pose.dx = cel < 8 ? 40 * (1 - cel / 7.0) : 0;
      pose.lift = 14 * std::abs(std::sin(3 * M_PI * t));
      pose.armLeft = 2.4 + 0.4 * std::sin(6 * M_PI * t);
      pose.armRight = 2.0 - 0.4 * std::sin(6 * M_PI * t);
      pose.tail = std::sin(6 * M_PI * t);
      pose.mouth = 2;
    } else {
      const int k = cel - kLoopStart;
      pose.sitting = true;
      pose.armRight = -1.6 + 0.3 * (k % 2);
      pose.mouth = k % 2 ? 1 : 0;
      pose.tail = std::sin(2 * M_PI * k / 10.0);
    }
    AddSceneCel(maker, [&](cairo_t* cr) { Monkey(cr, pose); });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(11049, "Anagrams monkey winning", Make);
