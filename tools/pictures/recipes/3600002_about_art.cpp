// The about box's art: the product's name in the upper part of the panel, with the collection's
// four suits beside it; the dialog writes the version and the licences' line below it.

#include "tools/pictures/shellparts.h"

namespace {

constexpr int kWidth = 258, kHeight = 124;

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(kWidth / 2.0, 60, 5, kWidth / 2.0, 60, 120);
    canvas::AddStop(glow, 0.0, style::kTealLight, 0.35);
    canvas::AddStop(glow, 1.0, style::kTealLight, 0.0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 2, 34, kWidth - 4, kHeight - 36);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    const char* title = "Vararu";
    canvas::SelectFont(cr, style::kTitleFont, 34);
    double width = canvas::SpacedTextWidth(cr, title, 3);
    canvas::SoftShadow(cr, kWidth, kHeight, style::kTitleShadow, [&](cairo_t* layer) {
      canvas::SelectFont(layer, style::kTitleFont, 34);
      canvas::SpacedTextPath(layer, title, 3, (kWidth - width) / 2, 72);
    });
    canvas::SpacedTextPath(cr, title, 3, (kWidth - width) / 2, 72);
    canvas::SetColor(cr, style::kTeal);
    cairo_fill(cr);
    // Two suits on each side of the name.
    const char* suits[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
    canvas::SelectFont(cr, style::kTextFont, 12);
    const double x[4] = {kWidth / 2.0 - width / 2 - 34, kWidth / 2.0 - width / 2 - 20,
                         kWidth / 2.0 + width / 2 + 8, kWidth / 2.0 + width / 2 + 22};
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, x[i], 66);
      canvas::SetColor(cr, i % 2 ? style::kCoral : style::kInk);
      cairo_show_text(cr, suits[i]);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600002, "about art", Make);
