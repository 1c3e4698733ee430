// The still scenery of the island behind the natives: a hut on stilts with a thatched roof at the
// left and a palm at the window's right edge.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  AddSceneCel(maker, [](cairo_t* cr) {
    // The hut.
    for (double x : {346.0, 398.0}) Bamboo(cr, x, 250, x, 340, 6);
    canvas::RoundedRect(cr, 338, 218, 68, 38, 3);
    canvas::FillAndLine(cr, kBamboo, style::kWoodDark, 1.5);
    for (int i = 1; i < 6; ++i) {
      cairo_rectangle(cr, 338 + 11.3 * i, 219, 1.2, 36);
      Fill(cr, kBambooDark);
    }
    canvas::RoundedRect(cr, 364, 230, 16, 26, 2);
    Fill(cr, style::kWoodDark);
    cairo_move_to(cr, 330, 222);
    cairo_line_to(cr, 372, 178);
    cairo_line_to(cr, 414, 222);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, Mix(kBamboo, style::kWoodLight, 0.4), style::kWoodDark, 1.5);
    for (int i = 0; i < 8; ++i) {
      cairo_move_to(cr, 336 + 10 * i, 221);
      cairo_line_to(cr, 372, 182);
      canvas::SetColor(cr, style::kWoodDark, 0.4);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    // The palm.
    PalmTree(cr, 664, kGround + 4, 330, -14);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11043, "Anagrams island scenery", Make);
