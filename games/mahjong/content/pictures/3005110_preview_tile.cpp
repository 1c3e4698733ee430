// The layout chooser's small tile: a layout in miniature, 10 x 14 with a side of 3 pixels, the
// steps of the chooser's small placement (each layer up 3 pixels right and 3 up).

#include "games/mahjong/content/pictures/tile_art.h"

namespace {

constexpr double kSmallDepth = 3, kSmallWidth = 10, kSmallHeight = 14;

void Make(PictureMaker& maker) {
  maker.AddCel(int(kSmallWidth + kSmallDepth), int(kSmallHeight + kSmallDepth), [](cairo_t* cr) {
    const double d = kSmallDepth, w = kSmallWidth, h = kSmallHeight;
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, 0, d);
    cairo_line_to(cr, 0, h + d);
    cairo_line_to(cr, w, h + d);
    cairo_line_to(cr, w + d, h);
    cairo_line_to(cr, d, h);
    cairo_close_path(cr);
    canvas::SetColor(cr, style::kTileSideDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h + d - 1, w, 1);
    canvas::SetColor(cr, style::kTeal);
    cairo_fill(cr);
    cairo_rectangle(cr, d + 0.5, 0.5, w - 1, h - 1);
    canvas::SetColor(cr, style::kIvory);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    canvas::SetColor(cr, style::kTileSideDark);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3005110, "mahjong layout chooser: the small tile", Make);
