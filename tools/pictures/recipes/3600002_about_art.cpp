// The about box's art: the product's name over the collection's four suits, above the divider.

#include "tools/pictures/shellparts.h"

namespace {

constexpr int kWidth = 258, kHeight = 124;

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(kWidth / 2.0, 78, 5, kWidth / 2.0, 78, 120);
    canvas::AddStop(glow, 0.0, style::kTealLight, 0.35);
    canvas::AddStop(glow, 1.0, style::kTealLight, 0.0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 2, 34, kWidth - 4, kHeight - 36);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    const char* title = "Vararu";
    canvas::SelectFont(cr, style::kTitleFont, 40);
    double width = canvas::SpacedTextWidth(cr, title, 3);
    canvas::SoftShadow(cr, kWidth, kHeight, style::kTitleShadow, [&](cairo_t* layer) {
      canvas::SelectFont(layer, style::kTitleFont, 40);
      canvas::SpacedTextPath(layer, title, 3, (kWidth - width) / 2, 86);
    });
    canvas::SpacedTextPath(cr, title, 3, (kWidth - width) / 2, 86);
    canvas::SetColor(cr, style::kTeal);
    cairo_fill(cr);
    const char* suits[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
    canvas::SelectFont(cr, style::kTextFont, 14);
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, kWidth / 2.0 - 33 + 18 * i, 110);
      canvas::SetColor(cr, i % 2 ? style::kCoral : style::kInk);
      cairo_show_text(cr, suits[i]);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600002, "about art", Make);
