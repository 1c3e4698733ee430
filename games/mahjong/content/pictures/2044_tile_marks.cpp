// The tiles' other pictures, at the faces' size: cel 0 the selection highlight laid over a tile,
// cel 1 the layout maker's blank tile, cel 2 the back a face-down tile shows.

#include "games/mahjong/content/pictures/tile_art.h"

namespace {

using namespace tileart;

// The back: deep teal with a lattice of lighter lines and a saffron knot in the middle.
void Back(cairo_t* cr) {
  const TileColors back{style::kTeal, style::kTeal, style::kTileSide, style::kTileSideDark,
                        style::kTeal};
  TileBody(cr, back);
  canvas::RoundedRect(cr, kFaceX + 2, 2, kFaceWidth - 4, kFaceHeight - 4, kFaceRadius);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, style::kTealLight, 0.8);
  for (double d = -kFaceHeight; d < kFaceWidth + kFaceHeight; d += 6) {
    cairo_move_to(cr, kFaceX + d, 0);
    cairo_line_to(cr, kFaceX + d + kFaceHeight, kFaceHeight);
    cairo_move_to(cr, kFaceX + d, kFaceHeight);
    cairo_line_to(cr, kFaceX + d + kFaceHeight, 0);
  }
  cairo_stroke(cr);
  const double cx = kFaceX + kFaceWidth / 2.0, cy = kFaceHeight / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, M_PI / 4);
  canvas::RoundedRect(cr, -5, -5, 10, 10, 2);
  canvas::FillAndLine(cr, style::kSaffron, style::kIvory, 1.2);
  cairo_restore(cr);
  canvas::RoundedRect(cr, kFaceX + 2.5, 2.5, kFaceWidth - 5, kFaceHeight - 5, kFaceRadius);
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, style::kIvory, 0.7);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kCelWidth, kCelHeight, TileHighlight);
  maker.AddCel(kCelWidth, kCelHeight, [](cairo_t* cr) { TileBody(cr, kIvoryTile); });
  maker.AddCel(kCelWidth, kCelHeight, Back);
}

}  // namespace

VARARU_PICTURE_RECIPE(2044, "mahjong tiles: highlight, blank tile and back", Make);
