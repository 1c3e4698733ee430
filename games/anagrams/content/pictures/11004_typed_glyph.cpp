// The letters A to Z of the word being typed, bright on the dark tray.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr int kWidth = 16;
  for (int letter = 0; letter < 26; ++letter)
    maker.AddCel(kWidth, kTileHeight,
                 [letter](cairo_t* cr) { Letter(cr, letter, kWidth, kTileHeight, kGlow, 15); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11004, "Anagrams typed letters", Make);
