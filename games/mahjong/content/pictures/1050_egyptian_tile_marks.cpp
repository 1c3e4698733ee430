// The Egyptian tiles' other pictures, at the faces' size: cel 0 the selection highlight, cel 1 a
// blank sandstone tile, cel 2 the back a face-down Egyptian tile shows.

#include "games/mahjong/content/pictures/tile_art.h"

namespace {

using namespace tileart;

// The back: lapis with bands of sandstone like rows of a carved frieze and a gold sun in the
// middle.
void Back(cairo_t* cr) {
  const TileColors back{style::kLapis, style::kLapis, style::kTileSide, style::kTileSideDark,
                        style::kLapis};
  TileBody(cr, back);
  canvas::RoundedRect(cr, kFaceX + 2, 2, kFaceWidth - 4, kFaceHeight - 4, kFaceRadius);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, style::kSandstone, 0.55);
  for (double y = 5; y < kFaceHeight; y += 6) {
    cairo_move_to(cr, kFaceX, y);
    cairo_line_to(cr, kFaceX + kFaceWidth, y);
  }
  cairo_stroke(cr);
  const double cx = kFaceX + kFaceWidth / 2.0, cy = kFaceHeight / 2.0;
  canvas::EllipsePath(cr, cx, cy, 9, 9);
  canvas::SetColor(cr, style::kLapis);
  cairo_fill(cr);
  Sun(cr, cx, cy, 8, style::kSaffron);
  cairo_reset_clip(cr);
  canvas::RoundedRect(cr, kFaceX + 2.5, 2.5, kFaceWidth - 5, kFaceHeight - 5, kFaceRadius);
  canvas::SetColor(cr, style::kSandstone, 0.8);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kCelWidth, kCelHeight, TileHighlight);
  maker.AddCel(kCelWidth, kCelHeight, [](cairo_t* cr) { TileBody(cr, kSandstoneTile); });
  maker.AddCel(kCelWidth, kCelHeight, Back);
}

}  // namespace

VARARU_PICTURE_RECIPE(1050, "Egyptian mahjong tiles: highlight, blank tile and back", Make);
