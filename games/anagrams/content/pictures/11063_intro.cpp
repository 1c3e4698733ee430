// The round's opening: a carved sign with the game's name drops into the scene, swings, and rises
// away; cels 0 and 16 show nothing, the scene at rest.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  constexpr int kLast = 16;
  for (int cel = 0; cel <= kLast; ++cel)
    AddSceneCel(maker, [cel](cairo_t* cr) {
      if (cel == 0 || cel == kLast) {
        NearlyEmpty(cr, 500, 200);
        return;
      }
      // Down over five cels, a swing, and up over the last four.
      double drop = 1.0;
      if (cel <= 5) drop = cel / 5.0;
      if (cel >= 12) drop = (kLast - cel) / 5.0;
      const double y = 40 + 160 * std::sin(drop * M_PI / 2);
      const double swing = cel > 5 && cel < 12 ? 0.06 * std::sin((cel - 5) * M_PI / 2) : 0;
      cairo_save(cr);
      cairo_translate(cr, 501, kWindowTop);
      cairo_rotate(cr, swing);
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 70, 0);
        cairo_line_to(cr, side * 70, y - kWindowTop - 20);
        canvas::SetColor(cr, style::kWoodDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      WoodPlate(cr, -110, y - kWindowTop - 24, 220, 56, 12);
      CentredText(cr, "Anagrams", 0, y - kWindowTop + 4, 28, kBanana);
      cairo_restore(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(11063, "Anagrams intro", Make);
