// The arrow a hint lays on the tile to slide, at the tiles' size: cel 0 up, 1 right, 2 down, 3
// left.

#include "games/mahjong/content/pictures/tile_art.h"

namespace {

using namespace tileart;

void Arrow(cairo_t* cr, int dir) {
  const double cx = kFaceX + kFaceWidth / 2.0, cy = kFaceHeight / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, dir * M_PI / 2);
  cairo_move_to(cr, 0, -15);
  cairo_line_to(cr, 11, -3);
  cairo_line_to(cr, 4, -3);
  cairo_line_to(cr, 4, 13);
  cairo_line_to(cr, -4, 13);
  cairo_line_to(cr, -4, -3);
  cairo_line_to(cr, -11, -3);
  cairo_close_path(cr);
  cairo_restore(cr);
  canvas::SetColor(cr, style::kCoral, 0.9);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  canvas::SetColor(cr, style::kWhite);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  for (int dir = 0; dir < 4; ++dir)
    maker.AddCel(kCelWidth, kCelHeight, [dir](cairo_t* cr) { Arrow(cr, dir); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3605020, "deruvaz izad slide arrows", Make);
