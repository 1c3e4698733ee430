// The monkey's time-out act: it dashes in, snatches the natives' bunch and laughs (cels 0 to 34),
// then sits chuckling over its loot (cels 35 to 44, its loop).

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 45;
  constexpr int kLoopStart = 35;
  for (int cel = 0; cel < kCels; ++cel) {
    MonkeyPose pose;
    if (cel < kLoopStart) {
      const double t = double(cel) / (kLoopStart - 1);
      pose.dx = cel < 12 ? -150 * std::sin(M_PI * cel / 12.0) : 0;
      pose.lift = cel < 12 ? 6 * std::abs(std::sin(M_PI * cel / 3.0)) : 0;
      pose.bunch = cel >= 6 ? 3 : 0;
      pose.armRight = cel >= 6 ? 2.2 : 1.2;
      pose.armLeft = 1.0 + 1.2 * std::sin(8 * M_PI * t);
      pose.mouth = cel >= 12 ? 2 : 1;
      pose.tail = std::sin(8 * M_PI * t);
    } else {
      const int k = cel - kLoopStart;
      pose.sitting = true;
      pose.bunch = 3;
      pose.armRight = 1.4;
      pose.armLeft = k % 2 ? -0.8 : -0.4;
      pose.mouth = 2;
      pose.lift = k % 2;
    }
    AddSceneCel(maker, [&](cairo_t* cr) { Monkey(cr, pose); });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(11050, "Anagrams monkey stealing the bananas", Make);
