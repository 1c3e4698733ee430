// The background choice's preview of a table background: the game tables' felt in small.

#include "tools/pictures/canvas.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(213, 160, [](cairo_t* cr) {
    cairo_pattern_t* felt = cairo_pattern_create_radial(106, 80, 10, 106, 80, 140);
    canvas::AddStop(felt, 0, style::kFeltCentre);
    canvas::AddStop(felt, 1, style::kFeltEdge);
    cairo_set_source(cr, felt);
    cairo_paint(cr);
    cairo_pattern_destroy(felt);
    canvas::SetColor(cr, style::kSaffron, 0.6);
    cairo_set_line_width(cr, 2);
    canvas::RoundedRect(cr, 8, 8, 197, 144, 8);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2300599, "Backgrounds: the preview of a table background.", Make);
