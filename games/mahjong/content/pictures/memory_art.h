// The memory game's drawing steps: the five-pointed star of its markers.
#pragma once

#include <cairo.h>

#include <cmath>

#include "tools/pictures/canvas.h"

namespace memoryart {

// A star with its centre at (cx, cy), filled in the accent and outlined a shade darker.
inline void Star(cairo_t* cr, double cx, double cy, double outer) {
  const double inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? outer : inner;
    const double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  canvas::FillAndLine(cr, style::kSaffron, canvas::Mix(style::kSaffron, style::kFrame, 0.6), 1.2);
}

}  // namespace memoryart
