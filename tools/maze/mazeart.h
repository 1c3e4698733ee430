// The maze family's drawn pictures: one record per picture, with the cels it holds and the steps
// that draw each cel, shared by the board's, the screen's and the figures' picture lists.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/pictures/canvas.h"
#include "tools/pictures/style.h"

namespace mazeart {

struct MazePicture {
  int32_t number;
  int width, height;
  int cels;
  std::function<void(cairo_t*, int cel)> draw;
  // Where a cel's top-left corner lies from the view's position (walls reach over the grid line).
  int xOffset = 0;
  int yOffset = 0;
};

std::vector<MazePicture> BoardPictures();
std::vector<MazePicture> ScreenPictures();
std::vector<MazePicture> FigurePictures();
std::vector<MazePicture> PlayerPictures();
std::vector<MazePicture> OverlayPictures();

// A disc outlined in the figures' ink.
void Disc(cairo_t* cr, double x, double y, double r, style::Rgb fill, double line = 1.2);
// An item's token drawn about (cx, cy) with radius r, in the cel of its idle run; also the symbol
// of the item's status icon.
void ItemSymbol(cairo_t* cr, int32_t code, double cx, double cy, double r, int cel);
std::vector<MazePicture> DialogPictures();

// Drawing steps the picture lists share: a piece's child figure (facing 0 up, 1 left, 2 down,
// 3 right), the pieces' colours, a game button's four cels and a centred text with its shadow.
void Child(cairo_t* cr, double cx, double feetY, double scale, style::Rgb colour, bool girl,
           int facing, int cel, bool haunted);
style::Rgb VessikPieceColour(int colour);
// Gorlan's five: red, blue, orange, purple, yellow.
constexpr int kGorlanPieceColours = 5;
style::Rgb GorlanPieceColour(int set);
void Button(cairo_t* cr, int cel, const char* label, int w, int h);
void Text(cairo_t* cr, const char* text, const char* font, double size, double x, double y,
          style::Rgb colour, double spacing = 0);

}  // namespace mazeart
