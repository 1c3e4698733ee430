// A Rays board: a night-glass plate whose ring carries the spots, with a window over the grid.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(kBoard, kBoard, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, kBoard - 2, kBoard - 2, 18);
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, 0, 0, kBoard);
    canvas::AddStop(plate, 0, Mix(kGlass, style::kTealLight, 0.12));
    canvas::AddStop(plate, 1, kGlassDeep);
    cairo_set_source(cr, plate);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(plate);
    canvas::SetColor(cr, style::kTealLight, 0.75);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The spots' channel round the grid.
    canvas::RoundedRect(cr, 17, 17, kBoard - 34, kBoard - 34, 14);
    canvas::SetColor(cr, style::kNightBottom, 0.75);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kTealLight, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The window: the grid's squares lie under the board and show through.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, kGridStart, kGridStart, kGridEnd - kGridStart, kGridEnd - kGridStart);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, kGridStart - 1.5, kGridStart - 1.5, kGridEnd - kGridStart + 3,
                    kGridEnd - kGridStart + 3);
    canvas::SetColor(cr, style::kTealLight, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607001, "Rays board", Make);
