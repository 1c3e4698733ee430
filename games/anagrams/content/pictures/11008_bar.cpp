// The word bar: a bamboo-edged panel of sand on which the puzzle's words lie in two columns of ten.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  AddSceneCel(maker, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 38, 172, 268, 272, 8);
    canvas::SetVerticalGradient(cr, 0, kSand, kSandShade);
    cairo_fill(cr);
    cairo_save(cr);
    canvas::RoundedRect(cr, 38, 172, 268, 272, 8);
    cairo_clip(cr);
    for (int row = 0; row < 9; ++row) {
      cairo_rectangle(cr, 38, 211 + 25 * row, 268, 1);
      Fill(cr, Mix(kSandShade, style::kWoodLight, 0.25), 0.6);
    }
    cairo_rectangle(cr, 171, 178, 1, 260);
    Fill(cr, Mix(kSandShade, style::kWoodLight, 0.4), 0.7);
    cairo_restore(cr);
    Bamboo(cr, 36, 171, 308, 171, 9);
    Bamboo(cr, 36, 446, 308, 446, 9);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11008, "Anagrams word bar", Make);
