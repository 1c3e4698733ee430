// The memory game's showdown marker: a star beside the total, or beside the winner's row.

#include "games/mahjong/content/pictures/memory_art.h"

namespace {

constexpr int kSize = 28;

void Make(PictureMaker& maker) {
  maker.AddCel(kSize, kSize,
               [](cairo_t* cr) { memoryart::Star(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 1); });
}

}  // namespace

VARARU_PICTURE_RECIPE(2300604, "memory game showdown marker", Make);
