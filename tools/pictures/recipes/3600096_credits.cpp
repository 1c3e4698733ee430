// The credits screen behind the scrolling text: a calm night-blue field with a soft teal light
// and a frame, quiet enough for small text to read over it anywhere.

#include <cmath>

#include "tools/pictures/canvas.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    canvas::SetVerticalGradient(cr, kHeight, style::kNightTop, style::kNightBottom);
    cairo_paint(cr);
    cairo_pattern_t* light = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, 40,
                                                         kWidth / 2.0, kHeight / 2.0, 460);
    canvas::AddStop(light, 0, style::kTeal, 0.45);
    canvas::AddStop(light, 1, style::kTeal, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // A few faint stars on the sides, away from the text's column.
    const double stars[][3] = {{60, 90, 1.4},  {110, 240, 1.0}, {48, 420, 1.2},  {140, 520, 0.9},
                               {740, 70, 1.3}, {700, 210, 1.0}, {752, 380, 1.4}, {672, 530, 1.0},
                               {90, 330, 0.8}, {715, 300, 0.8}};
    for (const auto& star : stars) {
      cairo_arc(cr, star[0], star[1], star[2], 0, 2 * M_PI);
      canvas::SetColor(cr, style::kPaper, 0.55);
      cairo_fill(cr);
    }
    canvas::RoundedRect(cr, 10, 10, kWidth - 20, kHeight - 20, style::kPanelRadius);
    canvas::SetColor(cr, style::kSaffron, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600096, "credits screen", Make);
