// The bananas' countdown between the tray and the word bar: cel k shows k of seven bananas ripe,
// cel 7 all of them with the time they took beside the banana clock.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (int ripe = 0; ripe <= 7; ++ripe)
    AddSceneCel(maker, [ripe](cairo_t* cr) {
      WoodPlate(cr, 63, 115, 192, 52, 8);
      for (int i = 0; i < 7; ++i) {
        cairo_save(cr);
        if (i >= ripe) cairo_push_group(cr);
        Banana(cr, 80 + 26.5 * i, 127, -0.35, 0.8, 0, 0);
        if (i >= ripe) {
          cairo_pop_group_to_source(cr);
          cairo_paint_with_alpha(cr, 0.25);
        }
        cairo_restore(cr);
      }
      Recess(cr, 115, 141, 37, 25);
      canvas::SelectFont(cr, style::kTextBoldFont, 10);
      canvas::SetColor(cr, ripe == 7 ? kBanana : Mix(kBamboo, style::kWoodDark, 0.5));
      cairo_move_to(cr, 72, 158);
      cairo_show_text(cr, "WON IN");
      cairo_move_to(cr, 157, 158);
      cairo_show_text(cr, "SECONDS");
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(11013, "Anagrams banana countdown", Make);
