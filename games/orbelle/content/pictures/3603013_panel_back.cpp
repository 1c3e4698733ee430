// The body of Orbelle's right-hand panel, which slides in at the start: dark slate with a teal
// edge.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  AddScreenCel(maker, [](cairo_t* cr) {
    const double x = kPanelLeft, w = kScreenWidth - kPanelLeft, h = kPanelBottom;
    canvas::SoftShadow(cr, kScreenWidth, kScreenHeight, {-3, 0, 6, 0.5},
                       [=](cairo_t* c) { canvas::RoundedRect(c, x, -20, w + 20, h + 20, 14); });
    canvas::RoundedRect(cr, x, -20, w + 20, h + 20, 14);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, 0, kScreenWidth, 0);
    canvas::AddStop(body, 0.0, Lighter(kSlate, 0.08));
    canvas::AddStop(body, 0.5, kSlate);
    canvas::AddStop(body, 1.0, Darker(kSlate, 0.2));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // A fine engraving of lines across the metal.
    for (double y = 8; y < h; y += 6) {
      cairo_move_to(cr, x + 4, y);
      cairo_line_to(cr, kScreenWidth, y);
    }
    canvas::SetColor(cr, style::kBlack, 0.07);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    canvas::RoundedRect(cr, x + 0.75, -20, w + 20, h + 19.25, 14);
    canvas::SetColor(cr, style::kTealLight, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603013, "Orbelle panel", Make);
