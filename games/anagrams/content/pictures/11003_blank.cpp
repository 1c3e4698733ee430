// The empty box of a hidden letter on the word bar: a sunken square of sand.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  maker.AddCel(kTileWidth, kTileHeight, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, kTileWidth - 2, kTileHeight - 2, 3);
    canvas::FillAndLine(cr, kSandShade, Mix(kSandShade, style::kWoodDark, 0.45), 1);
    canvas::RoundedRect(cr, 2, 2, kTileWidth - 4, 3, 1.5);
    Fill(cr, Mix(kSandShade, style::kWoodDark, 0.2), 0.7);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11003, "Anagrams hidden letter", Make);
