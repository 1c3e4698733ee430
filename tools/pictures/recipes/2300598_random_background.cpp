// The background choice's preview of "Random": the tables' felt, wood and night side by side under
// a saffron question mark.

#include "tools/pictures/canvas.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(213, 160, [](cairo_t* cr) {
    const style::Rgb tops[3] = {style::kFeltCentre, style::kWoodLight, style::kNightTop};
    const style::Rgb bottoms[3] = {style::kFeltEdge, style::kWoodDark, style::kNightBottom};
    for (int i = 0; i < 3; ++i) {
      cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, 160);
      canvas::AddStop(band, 0, tops[i]);
      canvas::AddStop(band, 1, bottoms[i]);
      cairo_set_source(cr, band);
      // Each band is a parallelogram 71 wide, a third of 213, whose top lies 60 pixels right of
      // its bottom. Neighbours share an edge: band 0's right side runs from (41, 160) to (101, 0),
      // which is band 1's left side.
      cairo_move_to(cr, i * 71 - 30, 160);
      cairo_line_to(cr, i * 71 + 30, 0);
      cairo_line_to(cr, i * 71 + 101, 0);
      cairo_line_to(cr, i * 71 + 41, 160);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_pattern_destroy(band);
    }
    canvas::SelectFont(cr, style::kTitleFont, 96);
    const double width = canvas::SpacedTextWidth(cr, "?", 0);
    canvas::SpacedTextPath(cr, "?", 0, (213 - width) / 2, 118);
    canvas::SetColor(cr, style::kSaffron);
    // The path must survive the fill for the outline to follow it; stroked second, the 3-pixel
    // line lies over the fill's edge, half of it inside the glyph.
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2300598, "Backgrounds: the preview of a random background.", Make);
