// Zanbolt's screen pictures beside the blocks: the room, the sectors' backdrops, the walls and
// side panel, lives, the sector screen, the buttons and signs, the paddles, balls, pills, the laser
// shot and the obstacles, each drawn at the size the display shows it with the cels it asks for.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/pictures/style.h"

namespace screenart {

struct ScreenPicture {
  int32_t number;
  int width, height;
  int cels;
  std::function<void(cairo_t*, int cel)> draw;
};

std::vector<ScreenPicture> ScreenPictures();

// Shared steps of the screen's pictures: a colour between two, and a soft round glow.
style::Rgb Mix(style::Rgb a, style::Rgb b, double t);
void Glow(cairo_t* cr, double x, double y, double r, style::Rgb colour, double alpha);

}  // namespace screenart
