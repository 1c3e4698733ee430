// A letter tile: cels 0 to 2 the flash of a word just found (bright saffron fading), cel 3 the
// plain ivory tile, cel 4 a tile the solution revealed.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr double kGlow[] = {1.0, 0.7, 0.4, 0.0};
  for (double glow : kGlow)
    maker.AddCel(kTileWidth, kTileHeight, [glow](cairo_t* cr) { Tile(cr, glow, false); });
  maker.AddCel(kTileWidth, kTileHeight, [](cairo_t* cr) { Tile(cr, 0, true); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11001, "Anagrams letter tile", Make);
