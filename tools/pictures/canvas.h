// What a picture recipe draws with: cairo on a transparent surface of exactly the cel's size, a few
// drawing steps of the product's look, the program's own TEX builder and the list of recipes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/pictures/style.h"

struct CelOptions {
  bool trim = false;         // cut fully transparent borders off ...
  bool keepOffsets = false;  // ... and keep them as the cel's offsets
  // Where the cel's top-left corner is drawn from the view's origin (added to kept borders).
  int xOffset = 0;
  int yOffset = 0;
};

// Collects the cels of one picture (one loop) and codes them with one palette.
class PictureMaker {
 public:
  // Draws one cel: `draw` paints on a transparent surface of width x height.
  void AddCel(int width, int height, const std::function<void(cairo_t*)>& draw,
              CelOptions options = {});
  // The coded TEX picture of every cel added; false when coding failed.
  bool Finish(std::vector<uint8_t>& bytes);
  // Gives every pixel of the cels added so far (not its alpha) the nearest of these colours, so
  // that a picture of many drawn cels keeps one exact palette and its runs stay flat.
  void SnapColours(const std::vector<style::Rgb>& colours);

  // The straight (not premultiplied) red, green, blue, alpha bytes of a cairo image surface.
  static std::vector<uint8_t> SurfacePixels(cairo_surface_t* surface);

 private:
  struct Cel {
    int width, height;
    std::vector<uint8_t> pixels;
    CelOptions options;
  };
  std::vector<Cel> cels_;
};

// Drawing steps shared by recipes.
namespace canvas {

void SetColor(cairo_t* cr, style::Rgb color, double alpha = 1.0);
// A colour between two (t = 0 the first, 1 the second).
style::Rgb Mix(style::Rgb a, style::Rgb b, double t);
cairo_pattern_t* AddStop(cairo_pattern_t* pattern, double offset, style::Rgb color,
                         double alpha = 1.0);
// Makes the source a vertical gradient from top (at y = 0) to bottom (at y = height).
void SetVerticalGradient(cairo_t* cr, double height, style::Rgb top, style::Rgb bottom);
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
// A closed ellipse path centred on (x, y).
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry);
// Fills the current path, then strokes it with round joins (the faces' one darker outline).
void FillAndLine(cairo_t* cr, style::Rgb fill, style::Rgb line, double width);

// Selects a font file at a pixel size (the face is loaded once and kept).
void SelectFont(cairo_t* cr, const char* fontFile, double pixelSize);
// The advance of a text with `spacing` pixels added between its characters.
double SpacedTextWidth(cairo_t* cr, const char* text, double spacing);
// Adds the text's outline to the path, its baseline starting at (x, y).
void SpacedTextPath(cairo_t* cr, const char* text, double spacing, double x, double y);

// A soft round light: the colour at (x, y) fading to nothing at radius r.
void Glow(cairo_t* cr, double x, double y, double r, style::Rgb color, double alpha);

// Paints what `shape` fills as a soft shadow: offset, blurred, in translucent black.
void SoftShadow(cairo_t* cr, int width, int height, style::Shadow shadow,
                const std::function<void(cairo_t*)>& shape);

}  // namespace canvas

// A picture the data build makes: its resource number and the steps that draw it.
struct PictureRecipe {
  int32_t number;
  const char* title;
  void (*make)(PictureMaker& maker);
};

int RegisterPictureRecipe(const PictureRecipe& recipe);
const std::vector<PictureRecipe>& PictureRecipes();

#define VARARU_PICTURE_RECIPE(number, title, make) \
  static const int vararuPictureRecipe##number = RegisterPictureRecipe({number, title, make})
