// A triplet marker of the memory game: a small star. The game places the six markers above the
// seat's figure; the star stands under the figure's plaque, so its cel keeps that drop as offset.

#include "games/mahjong/content/pictures/memory_art.h"

namespace {

constexpr int kSize = 14;
constexpr int kDrop = 108;  // from the place the game gives to the star's top

void Make(PictureMaker& maker) {
  maker.AddCel(
      kSize, kDrop + kSize,
      [](cairo_t* cr) { memoryart::Star(cr, kSize / 2.0, kDrop + kSize / 2.0, kSize / 2.0 - 0.5); },
      CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3005000, "memory game triplet marker", Make);
