// Zanbolt's block pictures, drawn from the block outlines so that what a player sees is what a
// ball meets: the fill and bevel of each sector's family, and the cels of every hit, crack, wear
// and break that the display may ask for.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace blockart {

// One block picture: its resource number, the type and wear frame it is drawn for, its size and
// how many cels it holds.
struct BlockPicture {
  int32_t number;
  int32_t type;
  int32_t wear;
  int width, height;
  int cels;
};

// Every block picture the game shows, in resource order.
std::vector<BlockPicture> BlockPictures();

// Draws cel `cel` of the picture in picture pixels (origin at its top-left corner).
void DrawCel(cairo_t* cr, const BlockPicture& picture, int cel);

// The night sky of the field, for pictures that show blocks in place.
void PaintNight(cairo_t* cr, double width, double height);

// A vertical band of white light centred on `x`, `half` wide each side, painted over what the
// clip leaves open.
void PaintShine(cairo_t* cr, double x, double half, double alpha);

}  // namespace blockart
