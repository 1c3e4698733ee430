// The letters A to Z that stand on the tiles, in ink.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (int letter = 0; letter < 26; ++letter)
    maker.AddCel(kTileWidth, kTileHeight, [letter](cairo_t* cr) {
      Letter(cr, letter, kTileWidth, kTileHeight, style::kInk, 13);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(11002, "Anagrams tile letters", Make);
