// The scene's frame: bamboo poles lashed round the window on the island, jungle leaves at its
// corners and a strip of sand and grass in front, where the skulls stand.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  AddSceneCel(maker, [](cairo_t* cr) {
    // The strip in front of the window.
    cairo_rectangle(cr, 318, kWindowBottom, 366, 600 - kCornerY - kWindowBottom);
    canvas::SetVerticalGradient(cr, 0, kSandShade, Mix(kSandShade, style::kWoodLight, 0.3));
    cairo_fill(cr);
    for (int i = 0; i < 26; ++i) {
      const double x = 322 + 14 * i;
      Leaf(cr, x, kWindowBottom + 8, -M_PI / 2 - 0.4 + 0.8 * ((i * 7) % 5) / 4.0, 16, 3,
           i % 2 ? kLeaf : kLeafLight);
    }
    // The poles.
    Bamboo(cr, kWindowLeft - 8, 24, kWindowLeft - 8, kWindowBottom + 10, 14);
    Bamboo(cr, kWindowRight + 8, 24, kWindowRight + 8, kWindowBottom + 10, 14);
    Bamboo(cr, kWindowLeft - 18, kWindowTop - 4, kWindowRight + 18, kWindowTop - 4, 12);
    Bamboo(cr, kWindowLeft - 18, kWindowBottom + 4, kWindowRight + 18, kWindowBottom + 4, 12);
    // Lashings and leaves at the corners.
    const double corners[4][2] = {{kWindowLeft - 8, kWindowTop - 4},
                                  {kWindowRight + 8, kWindowTop - 4},
                                  {kWindowLeft - 8, kWindowBottom + 4},
                                  {kWindowRight + 8, kWindowBottom + 4}};
    for (const auto& c : corners) {
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, c[0] - 9, c[1] - 6 + 5 * i);
        cairo_line_to(cr, c[0] + 9, c[1] - 4 + 5 * i);
        canvas::SetColor(cr, style::kWoodDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
    }
    for (int i = 0; i < 5; ++i) {
      Leaf(cr, kWindowLeft - 8, kWindowTop, 0.2 + 0.28 * i, 42, 9, i % 2 ? kLeaf : kLeafLight);
      Leaf(cr, kWindowRight + 8, kWindowTop, M_PI - 0.2 - 0.28 * i, 42, 9,
           i % 2 ? kLeaf : kLeafLight);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11021, "Anagrams scene frame", Make);
