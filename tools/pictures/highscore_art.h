// The high-score board's pictures: the board, its inner line and stars, and the portrait frame.
#pragma once

// The high-score board's pictures: the night-blue board with the top row's ribbon and the rows'
// stripes (drawn under the texts), its saffron inner line and corner stars (drawn over the rows,
// clear of every text), and the portrait frame behind the top row's face. The places match the
// board's texts in shell/highscoresdialog.cpp.

#include <cmath>

#include "tools/pictures/canvas.h"

namespace highscoreart {

constexpr int kWidth = 600;
constexpr int kHeight = 416;
constexpr double kRadius = 14;
// The top row's ribbon, framed by the board's own outline rectangle.
constexpr int kRibbonX = 103, kRibbonY = 101, kRibbonWidth = 393, kRibbonHeight = 34;
// Rows 2 to 10.
constexpr int kFirstRowY = 162, kRowHeight = 24, kRowLeft = 124, kRowRight = 466;
constexpr int kInset = 6;
// The line between the top row and the others starts right of the top row's face.
constexpr int kDividerLeft = 234;
constexpr double kDividerY = 152.5;

// A four-pointed star centred on (x, y).
inline void StarPath(cairo_t* cr, double x, double y, double outer, double inner) {
  for (int i = 0; i < 8; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 4;
    const double r = i % 2 == 0 ? outer : inner;
    if (i == 0) {
      cairo_move_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
    } else {
      cairo_line_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
    }
  }
  cairo_close_path(cr);
}

inline void PaintBoard(cairo_t* cr) {
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, kRadius);
  canvas::SetVerticalGradient(cr, kHeight, style::kNightTop, style::kNightBottom);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, style::kTealLight);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // The title's glow: an ellipse of teal light that fades out above the top row.
  cairo_save(cr);
  canvas::RoundedRect(cr, 2, 2, kWidth - 4, kHeight - 4, kRadius - 1);
  cairo_clip(cr);
  cairo_translate(cr, kWidth / 2.0, 0);
  cairo_scale(cr, 1, 0.3);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 10, 0, 0, 320);
  canvas::AddStop(glow, 0.0, style::kTeal, 0.8);
  canvas::AddStop(glow, 1.0, style::kTeal, 0.0);
  cairo_set_source(cr, glow);
  cairo_rectangle(cr, -kWidth / 2.0, 0, kWidth, 400);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);

  // The top row's ribbon.
  cairo_pattern_t* ribbon = cairo_pattern_create_linear(0, kRibbonY, 0, kRibbonY + kRibbonHeight);
  canvas::AddStop(ribbon, 0.0, style::kTealLight, 0.55);
  canvas::AddStop(ribbon, 1.0, style::kTeal, 0.75);
  cairo_set_source(cr, ribbon);
  cairo_rectangle(cr, kRibbonX, kRibbonY, kRibbonWidth, kRibbonHeight);
  cairo_fill(cr);
  cairo_pattern_destroy(ribbon);

  // Under the top row, right of its face, a saffron line with a star at each end.
  canvas::SetColor(cr, style::kSaffron, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, kDividerLeft + 8, kDividerY);
  cairo_line_to(cr, kRowRight - 8, kDividerY);
  cairo_stroke(cr);
  for (double x : {double(kDividerLeft), double(kRowRight)}) {
    StarPath(cr, x, kDividerY, 6, 2);
    canvas::SetColor(cr, style::kSaffron, 0.9);
    cairo_fill(cr);
  }

  // Every other row on a faint stripe, so that a name and its score read as one line.
  for (int row = 1; row < 10; row += 2) {
    const int y = kFirstRowY + (row - 1) * kRowHeight;
    canvas::RoundedRect(cr, kRowLeft, y + 1, kRowRight - kRowLeft, kRowHeight - 2, 5);
    canvas::SetColor(cr, style::kWhite, 0.07);
    cairo_fill(cr);
  }
}

inline void PaintOverlay(cairo_t* cr) {
  canvas::RoundedRect(cr, kInset + 0.5, kInset + 0.5, kWidth - 2 * kInset - 1,
                      kHeight - 2 * kInset - 1, kRadius - kInset + 2);
  canvas::SetColor(cr, style::kSaffron, 0.85);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {24.0, kWidth - 24.0}) {
    StarPath(cr, x, 24, 8, 2.5);
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
  }
}

// Behind the face: a round-cornered portrait ground in teal with a saffron rim; the face's
// shoulders stand over its lower edge.
inline void PaintFaceFrame(cairo_t* cr, int width, int height) {
  canvas::RoundedRect(cr, 1.5, 1.5, width - 3, height - 3, 10);
  cairo_pattern_t* ground = cairo_pattern_create_radial(width / 2.0, height * 0.4, 6, width / 2.0,
                                                        height * 0.4, width * 0.6);
  canvas::AddStop(ground, 0.0, style::kTealLight);
  canvas::AddStop(ground, 1.0, style::kTeal);
  cairo_set_source(cr, ground);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ground);
  canvas::SetColor(cr, style::kSaffron);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace highscoreart
