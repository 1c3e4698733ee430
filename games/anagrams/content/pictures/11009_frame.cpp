// The board's frame: carved dark wood round the tray, the buttons and the word bar, with knotted
// corners.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  AddSceneCel(maker, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 26, 26, 290, 428, 14);
    canvas::RoundedRect(cr, 34, 34, 274, 412, 9);
    // Both rectangles lie in one path, so the even-odd rule fills just the ring between them: 8
    // pixels wide, as 34 - 26 at the left and 316 - 308 at the right.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* grain = cairo_pattern_create_linear(26, 26, 316, 454);
    canvas::AddStop(grain, 0, style::kWoodLight);
    canvas::AddStop(grain, 0.5, style::kWoodDark);
    canvas::AddStop(grain, 1, style::kWoodLight);
    cairo_set_source(cr, grain);
    cairo_fill(cr);
    cairo_pattern_destroy(grain);
    // The fill rule is context state and would otherwise carry over to later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // cairo_fill consumed the path, so the outer edge is laid again for its outline.
    canvas::RoundedRect(cr, 26, 26, 290, 428, 14);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    constexpr double kCorners[4][2] = {{30, 30}, {312, 30}, {30, 450}, {312, 450}};
    for (const auto& c : kCorners) {
      Circle(cr, c[0], c[1], 7);
      canvas::FillAndLine(cr, kBamboo, style::kWoodDark, 1.5);
      Circle(cr, c[0], c[1], 2.5);
      Fill(cr, style::kWoodDark);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(11009, "Anagrams board frame", Make);
